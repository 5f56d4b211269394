#include "engine/ui/graphics/RawImage.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Texture.h"

namespace Engine {

ENGINE_REGISTER(RawImage);

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    fields("uvRect", uvRect);
}

void RawImage::Build(MeshData& mesh, float) {
    builtUvRect = uvRect;
    mesh.AddRect(RectTransform().LocalRect(), uvRect, color);
}

} // namespace Engine
