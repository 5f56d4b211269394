#pragma once

#include "engine/render/renderers/Renderer.h"

namespace Engine {

class MeshFilter;

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& list) override;

protected:
    const Mesh* FindMesh() const;

private:
    mutable Ref<MeshFilter> filter;
};

} // namespace Engine
