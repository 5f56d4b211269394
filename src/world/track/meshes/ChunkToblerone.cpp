/*
 * Generates a chunk's tunnel as a series of rings, and gives it a material of its own when one is
 * needed. CreateMesh measures the cross-section, adds each ring to both the mesh and the history,
 * and stores the ring's pose from the spline. The history then goes to the chunk's geometry and
 * the mesh to the filter. Initialize registers the cloned material with the player, and a later
 * CreateMesh keeps that clone on the renderer.
 */
#include "world/track/meshes/ChunkToblerone.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/Renderer.h"
#include "gameplay/player/Player.h"
#include "world/track/chunks/ChunkController.h"
#include "world/track/meshes/ChunkSplineGeometry.h"
#include "world/track/meshes/MendUtils.h"
#include "world/track/meshes/TobleroneShape.h"

namespace Vornhalt {
namespace {

using namespace Level::TobleroneShape;

struct Statics {
    int cloneIndex = 0;
};

} // namespace

ENGINE_REGISTER(ChunkToblerone);

void ChunkToblerone::Describe(Engine::Fields& fields) {
    fields("triangle", triangle);
    fields("size", size);
    fields("borderWidth", borderWidth);
    fields("splineInterval", splineInterval);
    fields("interval", interval);
    fields("material", material);
}

void ChunkToblerone::CreateMesh() {
    const auto controller = Owner().GetComponentInParent<Level::ChunkController>();
    if (!controller)
        return;
    Engine::Log::Info("Create Mesh for toblerone!");
    const Level::ImprovedSplineLengthData lengthData = controller->GetChunkLocalSplineLength();
    const auto history = std::make_shared<Level::ChunkBlueprintMeta>();
    history->triangle = Measure(*triangle, size);
    history->GetLocalNormalizedLengths(lengthData);

    Engine::MeshData tunnel;
    const Ring crossSection = CrossSection(history->triangle, borderWidth / 2);
    for (const float distance : RingDistances(lengthData.TotalLength, splineInterval)) {
        // Mesh and history must grow in step, ring by ring, because the history refers to vertices
        // by their index in the mesh.
        AddRing(crossSection, tunnel);
        Level::MetaContainer& ring = history->AddSegment(ringSize);
        ring.length = distance;
        const auto pose =
            Level::SplineHelpers::GetSplinePositionAndRotationData(distance, lengthData, controller->Spline);
        Level::MendUtils::PoseRing(ring, *pose, tunnel);
    }
    SplitIntoParts(tunnel);
    controller->Geometry()->tobleroneHistory = history;

    Engine::Mesh& mesh = Owner().GetComponent<Engine::MeshFilter>()->OwnMesh();
    mesh.Edit() = std::move(tunnel);
    // The bounds are set by hand because the vertices all stay in the cross-section until the
    // shader moves them. Bounds computed from them would miss the tunnel's length, and it could be
    // culled while in view.
    mesh.SetBounds(tunnelBounds);
    // Going back to the shared material would detach the renderer from the clone that the player
    // turns.
    Owner().GetComponent<Engine::Renderer>()->SetSharedMaterial(clonedMaterial ? clonedMaterial : material);
    Engine::Log::Info("toblerone done!");
}

Ref<Engine::Material> ChunkToblerone::GetClonedMaterial() {
    if (!clonedMaterial) {
        Engine::Renderer& renderer = *Owner().GetComponent<Engine::Renderer>();
        // The renderer must hold the shared material first, so that the clone is made from it and
        // not from whatever was there before.
        renderer.SetSharedMaterial(material);
        clonedMaterial = renderer.OwnMaterial();
        // The counter is common to all tunnels, so their clones get different names, such as
        // "Tunnel 0" and "Tunnel 1".
        clonedMaterial->SetName(fmt::format("Tunnel {}", Engine::Global<Statics>().cloneIndex++));
    }
    return clonedMaterial;
}

void ChunkToblerone::Initialize(Tovrask::Player& player) {
    // Registering the clone keeps the rotation out of the shared material.
    player.RegisterMaterialForRotation(GetClonedMaterial());
}

} // namespace Vornhalt
