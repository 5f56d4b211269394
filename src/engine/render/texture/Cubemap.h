#pragma once

#include "engine/math/Gradient.h"
#include "engine/math/Rotation.h"
#include "engine/render/texture/Texture.h"

namespace Engine {

/// A colour for every direction: painted from a gradient and glows, or drawn by a camera.
class Cubemap final : public Texture {
public:
    static constexpr int faceCount = 6;

    /// A soft, round patch of light that is added to the gradient.
    struct Glow {
        glm::vec3 direction = Axis::forward;
        Color color = Color::white;
        float radius = 30; ///< Degrees to where it has faded away.

        void Describe(Fields& fields);
    };

    Cubemap();

    /// A black one that goes with its owner.
    static Ref<Cubemap> Create(Object& owner, int edgeLength);

    /// How a camera is turned that sees a face, top row first: +x, -x, +y, -y, +z, -z.
    static glm::quat FaceRotation(int face);

    void Describe(Fields& fields) override;
    bool IsCube() const override { return true; }

    /// The colour that is painted in a direction.
    Color PaintedColor(glm::vec3 direction) const;

private:
    std::vector<std::uint8_t> MakePixels() const override;

    int edgeLength = 64;
    Gradient gradient{{{0, Color::black}}}; ///< By the height of a direction: -1 is down, 1 is up.
    std::vector<Glow> glows;
};

} // namespace Engine
