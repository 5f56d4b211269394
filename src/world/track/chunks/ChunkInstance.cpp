/*
 * Places one copy of a chunk on a track and answers for poses and fly areas by the track's
 * distance. Neighbours are welded first, then measured, then their meshes are mended, because
 * welding changes the curve that the other two steps read. Activation gives the chunk its start
 * distance, from which every later query works out a local distance. A query past the end goes on
 * to the next chunk, and a pose close to the end borrows the point it faces from there.
 */
#include "world/track/chunks/ChunkInstance.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Instantiate.h"
#include "gameplay/player/Player.h"
#include "world/level/LayerUtil.h"
#include "world/track/chunks/ISceneEffectConnection.h"
#include "world/track/meshes/ChunkSplineGeometry.h"
#include "world/track/meshes/MendUtils.h"

namespace Vornhalt::Level {
namespace {

/// Keeps its length.
void LayAlongTrack(ImprovedSplineTangent& tangent, float direction) {
    // With direction -1, a tangent of (3, 0, 4) becomes (0, 0, -5).
    tangent.LocalPosition = {0, 0, direction * glm::length(tangent.LocalPosition)};
}

} // namespace

ChunkInstance::ChunkInstance(Ref<Engine::SceneObject> object, Ref<ChunkController> controller,
                             Ref<ChunkSplineGeometry> geometry)
    : go(object), controller(controller), geometry(geometry) {
    // The controller gets the geometry at once, so that its Geometry() refers to this instance's
    // own.
    controller->InitializeChunk(geometry);
}

ChunkSplineGeometry& ChunkInstance::Geometry() const {
    return *geometry;
}

std::shared_ptr<ChunkInstance> ChunkInstance::Clone() const {
    const Ref<Engine::SceneObject> object =
        Engine::Instantiate(go, go->Transform().Position(), go->Transform().Rotation());
    auto copy = std::make_shared<ChunkInstance>(object, object->GetComponent<ChunkController>(),
                                                object->GetComponent<ChunkSplineGeometry>());
    // The meshes' data and the measured length are taken over instead of being worked out again.
    // The start distance and the two flags are not: a copy starts at 0 with both false.
    copy->geometry->CloneData(*geometry);
    copy->lengthData = lengthData;
    return copy;
}

void ChunkInstance::Destroy() {
    Engine::DestroyImmediate(go);
}

void ChunkInstance::WeldSplineConnection(ChunkInstance& nextInstance) {
    // On the track the frames of the two handles coincide, so each can be welded in its own.
    ImprovedSplineHandle& last = controller->GetEndSplineHandle();
    ImprovedSplineHandle& first = nextInstance.controller->GetStartSplineHandle();
    // Changes the next chunk as well as this one, so the measured lengths of both are out of date
    // until ComputeSplineLength runs again.
    last.TangentMode = first.TangentMode = ImprovedSplineHandleTangentMode::Broken;
    // The last handle's right tangent reaches back into this chunk, hence -1; the first handle's
    // left one reaches forward into the next chunk, hence 1.
    LayAlongTrack(last.Point.RightTangentPoint, -1);
    LayAlongTrack(first.Point.LeftTangentPoint, 1);
}

void ChunkInstance::WeldFreeFlyConnection(ChunkInstance& nextInstance) {
    nextInstance.controller->FlyAreas.at(0) = controller->FlyAreas.at(controller->FlyAreas.size() - 1);
}

void ChunkInstance::MendGeometry() {
    MendUtils::RealignTobleroneMesh(*this, *geometry->tobleroneHistory, geometry->TobleroneMesh().Edit());
    MendUtils::RealignRoadMesh(*this, *geometry->roadHistory, geometry->RoadMesh().Edit());
}

void ChunkInstance::ActivateChunk(float startDistance, int chunkIndex) {
    // Set before the controller is told, as it is passed on below. The length must have been
    // measured by now, because the controller derives its end from it.
    inheritedLength = startDistance;
    geometry->RenderChunkSettings(isRenderingGraphics);
    go->SetActive(true);
    controller->ActivateChunk(inheritedLength, lengthData.TotalLength, chunkIndex);
}

void ChunkInstance::SetupGeometry() {
    // Reads the start distance, so it belongs after ActivateChunk.
    geometry->Setup(inheritedLength, isRenderingGraphics);
    geometry->ResetToblerone();
}

void ChunkInstance::AttachTo(const ChunkInstance& previousInstance) {
    // A world pose, so the previous chunk must already stand in its final place.
    const ImprovedSplineData seam = previousInstance.controller->GetChunkEndPoint();
    const ImprovedSplineHandle& first = controller->GetStartSplineHandle();
    // Solves rotation * first orientation = seam rotation. Normalizing keeps rounding errors from
    // building up as chunk is attached to chunk along an endless track.
    const glm::quat rotation = glm::normalize(seam.Rotation * glm::inverse(first.LocalHandleOrientation));
    // Puts the first handle, not the origin, on the seam: with no rotation, a seam at z 50 and a
    // handle at local z 5 put the chunk at z 45.
    go->Transform().SetPositionAndRotation(seam.Position - rotation * first.Point.LocalPosition, rotation);
}

void ChunkInstance::DeactivateChunk() {
    // The welded tangents and the measured length stay as they are; only the place on the track is
    // cleared.
    inheritedLength = 0;
    go->SetActive(false);
    go->Transform().SetPositionAndRotation(glm::vec3(0), Engine::noRotation);
    controller->DeactivateChunk();
}

void ChunkInstance::DoConnections(Tovrask::Player& player) {
    geometry->SetLayer(LayerUtil::EntityLayer(player.Index()));
    // Inactive objects are included, so that a chunk can be connected before it is switched on.
    for (const auto& effect :
         go->GetComponentsInChildren<Effects::ISceneEffectConnection>(Engine::Inactive::Include))
        effect->Initialize(player);
}

void ChunkInstance::Update(Tovrask::Player& player) {
    geometry->UpdateRoad(player);
}

std::optional<ImprovedSplineData>
ChunkInstance::GetSplinePositionAndRotationData(float distance, const ChunkInstance* nextInstance) const {
    // A chunk from 100 to 150 answers for 150 itself and passes 150.5 on. The next chunk is asked
    // without a successor, so a query crosses one seam at most.
    if (distance > ChunkTotalLength())
        return nextInstance ? nextInstance->GetSplinePositionAndRotationData(distance, nullptr)
                            : std::nullopt;
    const SplinePlace place = lengthData.PlaceAt(LocalDistance(distance));
    return controller->ToWorld(controller->Spline.PoseAt(place, GetPositionAhead(distance, nextInstance)));
}

std::optional<ImprovedSplineData>
ChunkInstance::GetFreeFlyPositionAndRotation(float distance, const ChunkInstance* nextInstance) const {
    if (distance > ChunkTotalLength())
        return nextInstance ? nextInstance->GetFreeFlyPositionAndRotation(distance, nullptr) : std::nullopt;
    const SplinePlace place = lengthData.PlaceAt(LocalDistance(distance));
    ImprovedSplineData pose = controller->Spline.PoseAt(place, GetPositionAhead(distance, nextInstance));
    // The offset is turned by the spline's orientation at the place, not by the heading towards
    // the point ahead. It moves only the position, so the heading stays that of the centre line.
    pose.Position +=
        controller->Spline.OrientationAt(place) * glm::vec3(controller->FlyAreaAt(place).OriginOffset, 0);
    return controller->ToWorld(pose);
}

ImprovedLevelFlyAreaData ChunkInstance::GetFlyAreaData(float distance,
                                                       const ChunkInstance* nextInstance) const {
    if (distance > ChunkTotalLength())
        return nextInstance ? nextInstance->GetFlyAreaData(distance, nullptr) : ImprovedLevelFlyAreaData{};
    return controller->FlyAreaAt(lengthData.PlaceAt(LocalDistance(distance)));
}

bool ChunkInstance::CanLookAhead(float distance) const {
    return LocalDistance(distance) + SplineHelpers::lookAheadDistance <= lengthData.TotalLength;
}

float ChunkInstance::LocalDistance(float distance) const {
    // The end is a rounded sum, so subtracting the start again can give slightly more than the
    // length. Nothing is clamped at the lower side: before the start the result is negative.
    return std::min(distance - inheritedLength, lengthData.TotalLength);
}

glm::vec3 ChunkInstance::GetPositionAhead(float distance, const ChunkInstance* nextInstance) const {
    // May lie past the end. If the look-ahead were 2, local distance 49 on a chunk 50 long would
    // give 51, which is 1 into the next chunk.
    const float ahead = LocalDistance(distance) + SplineHelpers::lookAheadDistance;
    if (CanLookAhead(distance))
        return controller->Spline.PointAt(lengthData.PlaceAt(ahead));
    if (!nextInstance)
        throw std::out_of_range("Out of bounds forward position!");

    ChunkController& next = *nextInstance->controller;
    const glm::vec3 point =
        next.Spline.PointAt(nextInstance->lengthData.PlaceAt(ahead - lengthData.TotalLength));
    // The two handles coincide at the seam, so coordinates relative to the next chunk's first
    // handle also hold relative to this one's last. World positions, which grow with the track,
    // are not involved.
    return controller->GetEndSplineHandle().ToChunk(next.GetStartSplineHandle().FromChunk(point));
}

} // namespace Vornhalt::Level
