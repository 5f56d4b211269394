/*
 * Coordinates a chunk's road, tunnel and scenery by passing requests on to components on its
 * children. Meshes may be made or cloned before validation has filled the references, so the
 * private accessors look up a component that is still missing and keep it. Setup makes the chunk
 * part of a track, and ChangeSteerMode then fades the road in for Coast or out for other modes,
 * while the ripple animator gets every mode. The road transition may be absent and is checked
 * before use.
 */
#include "world/track/meshes/ChunkSplineGeometry.h"

#include "engine/core/Log.h"
#include "engine/render/renderers/MeshFilter.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/time/GameTime.h"
#include "world/level/LayerUtil.h"
#include "world/track/meshes/ChunkRoadTransition.h"
#include "world/track/meshes/ChunkSplineMesh.h"
#include "world/track/meshes/ChunkToblerone.h"
#include "world/track/meshes/ChunkTobleroneRippleAnimator.h"

namespace Vornhalt::Level {

ENGINE_REGISTER(ChunkSplineGeometry);

void ChunkSplineGeometry::OnValidation(const OperationResultHandler&) {
    splineRoad = GetElement<ChunkSplineMesh>("*/ChunkSplineRoad");
    toblerone = GetElement<ChunkToblerone>("*/ChunkToblerone");
    tobleroneRippler = GetElement<ChunkTobleroneRippleAnimator>("*/ChunkToblerone");
    roadTransition = GetElement<ChunkRoadTransition>("*/ChunkRoadTransition");
}

Routine ChunkSplineGeometry::GenerateMeshes() {
    Engine::Log::Info("Generating Meshes for chunk");
    // The tunnel is finished within this call, while the road may take many updates.
    Toblerone().CreateMesh();
    co_yield SplineRoad().CreateSplineMesh();
    Engine::Log::Info("Done generating");
}

void ChunkSplineGeometry::CloneData(const ChunkSplineGeometry& source) {
    tobleroneHistory = source.tobleroneHistory;
    roadHistory = source.roadHistory;
    // Called for its effect only: asking for the mesh gives the copy's filter one of its own, so
    // changing it leaves the source alone.
    TobleroneMesh();
    // Goes through all the merged meshes, because RoadMesh reaches only the first child.
    for (const Ref<Engine::Transform>& part : SplineRoad().combinedMeshes)
        part->Owner().GetComponent<Engine::MeshFilter>()->OwnMesh();
}

void ChunkSplineGeometry::Setup(float inheritedLength, bool isRenderingChunks) {
    Owner().SetActive(true);
    // Without an earlier SetLayer this falls back to entity layer 0. SetLayer stores the choice,
    // so later calls keep it.
    SetLayer(layer.value_or(LayerUtil::EntityLayer(0)));
    if (roadTransition) {
        roadTransition->Setup(inheritedLength);
        // The transition's own Setup has just hidden the road. If the mode was already Coast, the
        // road has to be switched back on here, since no change of mode may follow to do it.
        if (currentSteerMode == SteerMode::Coast)
            roadTransition->ShowHideInstantly(true);
    }
    RenderChunkSettings(isRenderingChunks);
}

void ChunkSplineGeometry::SetLayer(int entityLayer) {
    layer = entityLayer;
    TransformExtensions::SetLayerToThisAndChildren(Transform(), entityLayer);
}

void ChunkSplineGeometry::ResetToblerone() {
    TobleroneRipple().Reset();
}

void ChunkSplineGeometry::UpdateRoad(Tovrask::Player& player) {
    if (roadTransition)
        roadTransition->UpdateRoad(player);
}

void ChunkSplineGeometry::ChangeSteerMode(SteerMode steerMode) {
    // A song starts with its road in place.
    constexpr double earliestFade = 1;
    currentSteerMode = steerMode;
    if (roadTransition) {
        const bool needsRoad = steerMode == SteerMode::Coast;
        if (GameTime::Instance().Time() < earliestFade)
            roadTransition->ShowHideInstantly(needsRoad);
        else if (needsRoad)
            roadTransition->StartShowRoad();
        else
            roadTransition->StartHideRoad();
    }
    // Runs even for a chunk without a road transition, and throws if the ripple animator is
    // missing.
    TobleroneRipple().ChangeMode(steerMode);
}

void ChunkSplineGeometry::PlayTobleroneOutro() {
    TobleroneRipple().Fire(Color::white, ChunkTobleroneRippleAnimator::Mode::LargerEffects);
}

void ChunkSplineGeometry::RenderChunkSettings(bool isRenderingChunks) {
    // A found object is kept. A chunk without one searches, and logs, again on each call.
    if (!artSceneObject)
        artSceneObject = GetArtSceneObject();
    if (artSceneObject)
        artSceneObject->SetActive(isRenderingChunks);
}

Ref<Engine::SceneObject> ChunkSplineGeometry::GetArtSceneObject() {
    if (const Ref<Engine::Transform> art = Transform().Find("Art"))
        return art->Owner();
    Engine::Log::Info("No art <color=\"blue\">SceneObject</color> found in chunk {0}.\n", Name());
    return nullptr;
}

Engine::Mesh& ChunkSplineGeometry::TobleroneMesh() {
    return Toblerone().Owner().GetComponent<Engine::MeshFilter>()->OwnMesh();
}

Engine::Mesh& ChunkSplineGeometry::RoadMesh() {
    // Needs a road that has been generated, since the merged meshes are its children.
    return SplineRoad().Transform().Child(0).Owner().GetComponent<Engine::MeshFilter>()->OwnMesh();
}

float ChunkSplineGeometry::BorderWidth() {
    return Toblerone().borderWidth;
}

ChunkTobleroneRippleAnimator& ChunkSplineGeometry::TobleroneRipple() {
    if (!tobleroneRippler)
        tobleroneRippler = GetOptionalElement<ChunkTobleroneRippleAnimator>("*/ChunkToblerone");
    if (!tobleroneRippler)
        throw std::runtime_error("Missing TobleroneRippleAnimator");
    return *tobleroneRippler;
}

ChunkToblerone& ChunkSplineGeometry::Toblerone() {
    // Inactive children count too, because generation may run while the chunk is switched off. The
    // chunk must have a tunnel, as the result is dereferenced.
    if (!toblerone)
        toblerone = Owner().GetComponentInChildren<ChunkToblerone>(Engine::Inactive::Include);
    return *toblerone;
}

ChunkSplineMesh& ChunkSplineGeometry::SplineRoad() {
    if (!splineRoad)
        splineRoad = Owner().GetComponentInChildren<ChunkSplineMesh>(Engine::Inactive::Include);
    return *splineRoad;
}

} // namespace Vornhalt::Level
