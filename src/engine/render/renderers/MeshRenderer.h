#pragma once

#include "engine/render/renderers/Renderer.h"

namespace Engine {

class MeshFilter;

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& list) override;

private:
    const Mesh* FindMesh() const;

    mutable Ref<MeshFilter> filter;
};

} // namespace Engine
