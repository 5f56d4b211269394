#pragma once

#include "engine/math/Color.h"
#include "framework/Vocabulary.h"

#include <deque>
#include <vector>

namespace Engine {
class Object;
class Texture;
} // namespace Engine

namespace Vornhalt {

/// A line graph of up to three channels of values from -1 to 1, drawn into a texture on the processor: x in
/// red, y in green and z in blue, the latest sample on the right.
class Graph {
public:
    static constexpr int width = 512;
    static constexpr int height = 256;
    static constexpr float halfHeight = height * 0.5f;

    /// The texture belongs to `owner`.
    explicit Graph(Engine::Object& owner);

    /// Drops the oldest sample once there are `width` of them.
    void AddData(glm::vec3 value);
    /// Each channel of sample `x` as a row, from 0 for -1 to `height` for 1; zeros outside the samples and
    /// for the first.
    glm::vec3 GetYPixelVector(int x) const;
    /// Draws the samples into the texture.
    void Render();

    const std::deque<glm::vec3>& Data() const { return data; }
    Ref<Engine::Texture> Texture() const { return texture; }
    /// Row 0 is at the bottom.
    Engine::Color Pixel(int column, int row) const {
        return pixels[static_cast<std::size_t>(column) +
                      static_cast<std::size_t>(row) * static_cast<std::size_t>(width)];
    }

    Engine::Color BgColor = Engine::Color::clear;
    std::array<Engine::Color, 3> DataColor{Engine::Color::red, Engine::Color::green, Engine::Color::blue};

private:
    std::deque<glm::vec3> data;
    Ref<Engine::Texture> texture;
    std::vector<Engine::Color> pixels;
};

} // namespace Vornhalt
