/*
 * Draws the sprite's quad with the renderer's materials. The texture goes along with the draw and
 * not into a material, so different sprites can use the same one. A fully transparent sprite is
 * not submitted.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/texture/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
}

Bounds SpriteRenderer::WorldBounds() const {
    return (sprite ? sprite->Quad().Bounds() : Bounds()).Transformed(Transform().LocalToWorld());
}

void SpriteRenderer::Submit(const View& view, DrawList& list) {
    if (sprite && color.a > 0)
        SubmitMesh(sprite->Quad(), Transform().LocalToWorld(), view, list, sprite->texture.Get());
}

} // namespace Engine
