/*
 * Builds a tunnel mesh along a spline and gives each tunnel a material of its own to animate.
 * `CreateMesh` lays rings at intervals, adds the triangle frames behind them in the same vertex
 * arrays, and then replaces the object's mesh in one go. The ripple animator sits on the same
 * object and plays its sequences on the cloned material, which is made when first asked for.
 */
#include "world/spline/Toblerone.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "world/spline/Spline.h"
#include "world/spline/SplineEditor.h"
#include "world/track/meshes/MendUtils.h"
#include "world/track/meshes/TobleroneShape.h"

#include <fmt/format.h>

namespace Vornhalt {
namespace {

using namespace Level::TobleroneShape;

/// Apart from the chunk tunnels' count.
struct Statics {
    // Counts across tunnels, so that the clones are named Tunnel 0, Tunnel 1 and so on.
    int cloneIndex = 0;
};

Level::ImprovedSplineData PoseOf(const PositionAndOrientation& pose) {
    return {pose.position, pose.quaternion};
}

} // namespace

ENGINE_REGISTER(Toblerone);
ENGINE_REGISTER(TobleroneRippleAnimator);

void Toblerone::Describe(Engine::Fields& fields) {
    fields("feed", feed);
    fields("triangle", triangle);
    fields("borderWidth", borderWidth);
    fields("size", size);
    fields("ForceUpdate", ForceUpdate);
    fields("interval", interval);
    fields("switchInterval", switchInterval);
    fields("splineInterval", splineInterval);
    fields("intervalTriangle", intervalTriangle);
    fields("material", material);
    fields("UseTriangles", UseTriangles);
    fields("lastUpdate", lastUpdate);
    fields("updateAtTime", updateAtTime);
}

// When it returns early, `ForceUpdate` stays set. `triangle` is read unchecked, so it must be
// assigned once there is a spline.
void Toblerone::CreateMesh() {
    if (!feed || !feed->Owner().GetComponent<Spline>())
        return;
    Spline& spline = feed->spline();
    const float length = spline.path.totalLength;

    Level::ChunkBlueprintMeta rings;
    Engine::MeshData tunnel;
    const Ring crossSection = CrossSection(Measure(*triangle, size), borderWidth / 2);
    for (const float distance : RingDistances(length, splineInterval)) {
        // The ring's vertices have to be in the mesh before `PoseRing` can move them to their
        // place on the path.
        AddRing(crossSection, tunnel);
        Level::MendUtils::PoseRing(rings.AddSegment(ringSize),
                                   PoseOf(spline.GetSplineTransformWithXYOffset({0, 0, distance})), tunnel);
    }
    if (UseTriangles && length > 0)
        AddFrames(length, tunnel);

    Engine::Mesh& mesh = Owner().GetComponent<Engine::MeshFilter>()->OwnMesh();
    mesh.Edit() = std::move(tunnel);
    // These bounds are taken as they stand, not measured from the new vertices.
    mesh.SetBounds(tunnelBounds);
    ForceUpdate = false;
}

// Expects a length above 0. The spacing is stretched to fit a whole number of frames: 350 at an
// interval of 100 gives 4 frames, 87.5 apart, and 250 gives 2, 125 apart. A length of 40 rounds to
// no frames, which makes the spacing infinite and leaves a single frame at 0.
void Toblerone::AddFrames(float length, Engine::MeshData& tunnel) {
    Spline& spline = feed->spline();
    const Engine::MeshData& outline = triangle->Data();
    // Halves go to the even count.
    const float count = std::nearbyint(length / intervalTriangle);
    const float spacing = length / count;
    Level::ChunkBlueprintMeta frames;
    // Starts the frames' segments after the ring vertices, which would otherwise be posed a second
    // time.
    frames.vertexAmount = tunnel.VertexCount();
    for (float g = 0; g < length; g += spacing) {
        // The outline's indices count from 0, so they are shifted by the vertices already there.
        // This must be read before the frame's own are appended.
        const int first = tunnel.VertexCount();
        for (std::size_t i = 0; i + 2 < outline.indices.size(); i += 3) {
            const int t0 = outline.indices[i] + first;
            const int t1 = outline.indices[i + 1] + first;
            const int t2 = outline.indices[i + 2] + first;
            // Each triangle goes in twice with opposite winding, so that culling one side still
            // leaves the other visible.
            tunnel.indices.insert(tunnel.indices.end(), {t1, t0, t2, t0, t1, t2});
        }
        for (int j = 0; j < outline.VertexCount(); ++j) {
            tunnel.positions.push_back(outline.positions[j] * size);
            // Normals and all three UV sets get an entry for each position, to keep the arrays
            // equally long.
            tunnel.normals.emplace_back(0);
            tunnel.uvs[0].emplace_back(0);
            tunnel.uvs[1].emplace_back(0);
            tunnel.uvs[2].emplace_back(0, j % 2);
        }
        Level::MendUtils::PoseRing(frames.AddSegment(outline.VertexCount()),
                                   PoseOf(BezierHelper::GetSplineTransform(spline, g)), tunnel);
        // An interval of 0 makes the count infinite and the spacing 0, with which the loop would
        // never advance; one frame is kept.
        if (!(spacing > 0))
            break;
    }
}

Ref<Engine::Material> Toblerone::GetClonedMaterial() {
    if (!_clonedMaterial) {
        // The shared material is set first because the renderer's own copy is made from it. Later
        // calls return the stored clone, so a change of `material` after the first has no effect
        // on it.
        meshRenderer().SetSharedMaterial(material);
        _clonedMaterial = meshRenderer().OwnMaterial();
        _clonedMaterial->SetName(fmt::format("Tunnel {}", Engine::Global<Statics>().cloneIndex++));
    }
    return _clonedMaterial;
}

// Looked up once and kept; the object must have a renderer.
Engine::Renderer& Toblerone::meshRenderer() {
    if (!_meshRenderer)
        _meshRenderer = Owner().GetComponent<Engine::Renderer>();
    return *_meshRenderer;
}

// Lists the inherited fields itself, without calling the base, so one added there must be added
// here too. `LargeEffects` goes by the name "LargerEffects".
void TobleroneRippleAnimator::Describe(Engine::Fields& fields) {
    fields("NoEffect", NoEffect);
    fields("Hidden", Hidden);
    fields("Effects", Effects);
    fields("FailedEffects", FailedEffects);
    fields("LargerEffects", LargeEffects);
    fields("ShowEffects", ShowEffects);
    fields("HideEffects", HideEffects);
    fields("Alpha", Alpha);
}

const TobleroneRippleAnimator::Sequence&
TobleroneRippleAnimator::GetMaterialTransitionData(Mode sequenceMode) const {
    if (sequenceMode == Mode::FailedPickup)
        return FailedEffects;
    return ChunkTobleroneRippleAnimator::GetMaterialTransitionData(sequenceMode);
}

// Needs a `Toblerone` on the same object. The clone keeps the ripple from showing on other tunnels
// that share the material.
Engine::Material& TobleroneRippleAnimator::TargetMaterial() const {
    return *Owner().GetComponent<Toblerone>()->GetClonedMaterial();
}

} // namespace Vornhalt
