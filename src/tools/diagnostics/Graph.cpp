/*
 * Turns a rolling window of samples into pixels: AddData fills the window, and Render recolours
 * the buffer column by column and hands it to the texture.
 */
#include "tools/diagnostics/Graph.h"

#include "engine/render/texture/Texture.h"

#include <algorithm>

namespace Vornhalt {

Graph::Graph(Engine::Object& owner)
    : texture(Engine::Texture::Create(owner, {width, height})),
      pixels(static_cast<std::size_t>(width * height)) {}

void Graph::AddData(glm::vec3 value) {
    if (std::ssize(data) >= width)
        data.pop_front();
    data.push_back(value);
}

glm::vec3 Graph::GetYPixelVector(int x) const {
    if (x <= 0 || x >= std::ssize(data))
        return glm::vec3(0);
    // A value of 0.5 becomes 128 + 0.5 * 128 = row 192, and -1 becomes row 0.
    return glm::vec3(halfHeight) + data[static_cast<std::size_t>(x)] * halfHeight;
}

void Graph::Render() {
    glm::vec3 previous(0);
    for (int column = 0; column < width; ++column) {
        const glm::vec3 current = GetYPixelVector(column);
        for (int row = 0; row < height; ++row) {
            Engine::Color& pixel = pixels[static_cast<std::size_t>(column) +
                                          static_cast<std::size_t>(row) * static_cast<std::size_t>(width)];
            pixel = BgColor;
            // A later channel covers an earlier one.
            for (int channel = 0; channel < 3; ++channel) {
                // Each column fills the rows from the previous sample's to its own, so steep
                // changes stay joined: a step from row 100 to row 140 colours both and all
                // between.
                const auto [low, high] = std::minmax(previous[channel], current[channel]);
                if (static_cast<float>(row) >= low && static_cast<float>(row) <= high)
                    pixel = DataColor[static_cast<std::size_t>(channel)];
            }
        }
        previous = current;
    }
    texture->SetPixels(pixels);
}

} // namespace Vornhalt
