#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Shows any texture, or a part of it, in its rectangle: a video, a camera's picture, a scrolling pattern.
class RawImage final : public Graphic {
public:
    void Describe(Fields& fields) override;
    Ref<Texture> ShownTexture() const override { return texture; }

    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    /// Shows the whole texture in its own shape, as large as it fits, rather than stretched.
    bool preservesAspect = false;

private:
    void Build(MeshData& mesh, float pixelScale) override;
    bool IsStale() const override;
    glm::vec2 ShownSize() const;

    Rect builtUvRect;
    glm::vec2 builtSize{0};
};

} // namespace Engine
