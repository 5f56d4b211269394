#pragma once

#include "engine/math/Rect.h"
#include "engine/render/texture/Texture.h"

namespace Engine {

class Mesh;

/// A rectangle of a texture, with a pivot, and borders that keep their size when it is stretched. A PNG file
/// serves as a sprite of its whole picture.
class Sprite final : public Asset {
public:
    /// The whole of a texture, as a sprite that goes with its owner.
    static Ref<Sprite> Create(Object& owner, Ref<Texture> texture);

    void Describe(Fields& fields) override;
    void Import(const std::string& path) override;

    /// In pixels.
    Rect PixelRect() const;
    glm::vec2 Size() const { return PixelRect().Size(); }
    /// The same rectangle in 0..1 of the texture.
    Rect UvRect() const;

    /// Its rectangle around the pivot, in units. Made on first use.
    const Mesh& Quad();

    Ref<Texture> texture;
    std::optional<Rect> rect; ///< In pixels; the whole texture when there is none.
    glm::vec4 border{0};      ///< Pixels at the left, bottom, right and top.
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 100;

private:
    void OnLoaded() override;

    Ref<Mesh> quad;
};

} // namespace Engine
