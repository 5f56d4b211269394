/*
 * Turns a rectangle of a texture into pixels, texture coordinates and a mesh in units. PixelRect
 * settles which rectangle is meant, and the size, UvRect and Quad all follow from it.
 */
#include "engine/render/texture/Sprite.h"

#include "engine/content/Fields.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {

ENGINE_REGISTER(Sprite);
ENGINE_IMPORT(Sprite, ".png");

Ref<Sprite> Sprite::Create(Object& owner, Ref<Texture> texture) {
    const Ref<Sprite> sprite = CreateAsset<Sprite>(owner);
    sprite->texture = texture;
    return sprite;
}

void Sprite::Describe(Fields& fields) {
    fields("texture", texture);
    fields("rect", rect);
    fields("border", border);
    fields("pivot", pivot);
    fields("pixelsPerUnit", pixelsPerUnit);
}

void Sprite::Import(const std::string& path) {
    // Cuts at the last dot: "ui/star.png" loads the texture "ui/star".
    texture = Assets::Load<Texture>(path.substr(0, path.rfind('.')));
}

void Sprite::OnLoaded() {
    if (!texture)
        throw std::invalid_argument("A sprite needs a texture");
    // Written as a negation so that NaN is refused as well.
    if (!(pixelsPerUnit > 0))
        throw std::invalid_argument("\"pixelsPerUnit\" must be above 0");
}

Rect Sprite::PixelRect() const {
    return rect ? *rect : Rect::FromCorners(glm::vec2(0), texture->Size());
}

Rect Sprite::UvRect() const {
    const glm::vec2 whole = texture->Size();
    return Rect::FromCorners(PixelRect().Min() / whole, PixelRect().Max() / whole);
}

const Mesh& Sprite::Quad() {
    // Once built, the mesh is kept, so later changes to the rectangle, pivot or scale do not reach
    // it.
    if (!quad) {
        quad = CreateAsset<Mesh>(*this);
        const glm::vec2 size = Size() / pixelsPerUnit;
        // For 200 by 100 pixels at 100 per unit and a pivot of 0.5, the corners are (-1, -0.5) and
        // (1, 0.5).
        quad->Edit().AddRect(Rect::FromCorners(-pivot * size, (1.f - pivot) * size), UvRect(), Color::white);
    }
    return *quad;
}

} // namespace Engine
