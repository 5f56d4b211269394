/*
 * Draws one rectangle, and records the texture part and size it was built for, so that `IsStale`
 * notices direct writes to the fields.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Texture.h"

namespace Engine {

ENGINE_REGISTER(RawImage);

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    fields("uvRect", uvRect);
    fields("preserveAspect", preservesAspect);
}

void RawImage::Build(MeshData& mesh, float) {
    builtUvRect = uvRect;
    builtSize = ShownSize();
    // Without a texture the size is zero, which `FittedArea` cannot divide by.
    const bool isFitted = preservesAspect && builtSize.x > 0 && builtSize.y > 0;
    mesh.AddRect(isFitted ? FittedArea(builtSize) : RectTransform().LocalRect(), uvRect, color);
}

bool RawImage::IsStale() const {
    return uvRect != builtUvRect || ShownSize() != builtSize;
}

glm::vec2 RawImage::ShownSize() const {
    // Half the width of a 512 x 256 texture counts as 256 x 256.
    return texture ? glm::vec2(texture->Size()) * uvRect.Size() : glm::vec2(0);
}

} // namespace Engine
