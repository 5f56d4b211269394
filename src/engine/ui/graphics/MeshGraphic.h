#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Mesh;

/// Shows any flat mesh as part of a canvas, in units around its pivot, usually with a material of its own.
class MeshGraphic final : public Graphic {
public:
    void Describe(Fields& fields) override;
    Ref<Texture> ShownTexture() const override { return texture; }

    /// Call it again after changing the mesh.
    void SetMesh(Ref<Mesh> newMesh);

    Ref<Texture> texture;

private:
    void Build(MeshData& built, float pixelScale) override;

    Ref<Mesh> mesh;
};

} // namespace Engine
