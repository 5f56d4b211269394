/*
 * Queues a tunnel for drawing, part by part if it is split, and picks for each face the shader
 * pass that suits the turn its material has at that moment. Without a mesh nothing is queued;
 * without a material, or with another number of sub-meshes, SubmitMesh takes over.
 */
#include "world/track/meshes/TunnelRenderer.h"

#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/View.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "world/track/meshes/TobleroneShape.h"

#include <cmath>

namespace Vornhalt {
namespace {

constexpr Engine::PropertyId turnId = "_TunnelRotation";
constexpr float thirdTurn = 2.0943951f;

} // namespace

ENGINE_REGISTER(TunnelRenderer);

TunnelPass FacePass(glm::vec2 corner, float turn) {
    // As the shader has it: a face is solid wholly from 0.95 on, and not at all from -0.45 down.
    const glm::vec2 toCorner = glm::normalize(corner);
    // Half of thirdTurn is 60 degrees. The corner (0, 1) gives -0.5 at no turn, so FaceUp; at a
    // turn of 60 degrees it gives 0.5, so Any, and at 120 degrees 1, so FaceDown.
    const float angle = 0.5f * thirdTurn + turn;
    const float facingDown = -(std::cos(angle) * toCorner.y + std::sin(angle) * toCorner.x);
    if (facingDown >= 0.95f)
        return TunnelPass::FaceDown;
    return facingDown <= -0.45f ? TunnelPass::FaceUp : TunnelPass::Any;
}

void TunnelRenderer::Submit(const Engine::View& view, Engine::DrawList& list) {
    const Engine::Mesh* mesh = FindMesh();
    if (!mesh)
        return;
    const glm::mat4 transform = Transform().LocalToWorld();
    const Engine::Material* material = SharedMaterial().Get();
    const Engine::MeshData& data = mesh->Data();
    if (!material || data.SubMeshCount() != Level::TobleroneShape::partCount)
        return SubmitMesh(*mesh, transform, view, list);

    const float turn = material->GetFloat(turnId);
    // All parts share this distance, so their sort keys are equal.
    const float distance =
        glm::distance(view.position, Engine::MultiplyPoint(transform, mesh->Bounds().center));
    for (int part = 0; part < data.SubMeshCount(); ++part) {
        const Engine::IndexRange range = data.SubMesh(part);
        // This must precede the lookup below, since an empty part at the end starts past the last
        // index.
        if (range.count <= 0)
            continue;
        const glm::vec3 corner = data.positions.at(data.indices[range.first]);
        // The enumerator's value is passed on as the pass number, so the order of TunnelPass must
        // match the shader's passes.
        const TunnelPass pass = part == 0 ? TunnelPass::Rails : FacePass(corner, turn);
        list.Add({.mesh = mesh,
                  .range = range,
                  .material = material,
                  .transform = transform,
                  .tint = color,
                  .pass = static_cast<int>(pass)},
                 {sortingOrder, distance});
    }
}

} // namespace Vornhalt
