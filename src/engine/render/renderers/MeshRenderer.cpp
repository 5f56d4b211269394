/*
 * Submits the mesh that the neighbouring `MeshFilter` holds at the time of the call, or nothing
 * when there is no filter or mesh.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

ENGINE_REGISTER(MeshRenderer);

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->Bounds() : Bounds()).Transformed(Transform().LocalToWorld());
}

void MeshRenderer::Submit(const View& view, DrawList& list) {
    if (const Mesh* mesh = FindMesh())
        SubmitMesh(*mesh, Transform().LocalToWorld(), view, list);
}

const Mesh* MeshRenderer::FindMesh() const {
    // Searched for again until one is found, so a filter added later still counts.
    if (!filter)
        filter = Owner().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.Get() : nullptr;
}

} // namespace Engine
