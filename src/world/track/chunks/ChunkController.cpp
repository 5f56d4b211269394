#include "world/track/chunks/ChunkController.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Vornhalt::Level {

ENGINE_REGISTER(ChunkController);

void ChunkController::Describe(Engine::Fields& fields) {
    fields("ChunkHashID", ChunkHashID);
    fields("Spline", Spline.Handles);
    fields("FlyAreas", FlyAreas);
}

void ChunkController::OnLoaded() {
    if (Spline.Handles.size() < 2 || FlyAreas.size() != Spline.Handles.size())
        throw std::invalid_argument(fmt::format("A chunk needs two handles or more, and a fly area for each: "
                                                "this has {} and {}",
                                                Spline.Handles.size(), FlyAreas.size()));
    Spline.FillInTangents();
}

void ChunkController::InitializeChunk(Ref<ChunkSplineGeometry> chunkGeometry) {
    geometry = chunkGeometry;
    if (!geometry)
        Engine::Log::Info("Failed referencing ChunkSplineGeometry in <color=\"blue\">{0}</color>\n", Name());
}

ImprovedSplineData ChunkController::ToWorld(const ImprovedSplineData& localPose) const {
    return {Transform().TransformPoint(localPose.Position), Transform().Rotation() * localPose.Rotation};
}

ImprovedSplineData ChunkController::WorldPoseOf(const ImprovedSplineHandle& handle) const {
    return ToWorld({handle.Point.LocalPosition, handle.LocalHandleOrientation});
}

ImprovedLevelFlyAreaData ChunkController::FlyAreaAt(SplinePlace place) const {
    const auto atHandle = [this](int index) {
        const ImprovedLevelFlyArea& area = FlyAreas.at(index);
        return ImprovedLevelFlyAreaData{0, area.AreaRadius, area.MinimumYOffset, area.SplineHandleOffset};
    };
    return ImprovedLevelFlyAreaData::Lerp(atHandle(place.startHandleIndex),
                                          atHandle(place.startHandleIndex + 1), place.t);
}

std::optional<ImprovedSplineData>
ChunkController::GetSplineLocalPositionAndRotationAtNormalizedTime(float t) const {
    return Spline.GetSplinePositionAndRotation(t);
}

ImprovedSplineData ChunkController::GetSplineWorldPositionAndRotationAtNormalizedTime(float t) const {
    return ToWorld(Spline.GetSplinePositionAndRotation(t).value());
}

void ChunkController::ActivateChunk(float inheritedLength, float chunkLength, int chunkIndex) {
    RuntimeChunkIndex = chunkIndex;
    StartLength = inheritedLength;
    EndLength = inheritedLength + chunkLength;
    IsActiveInRuntime = true;
}

void ChunkController::DeactivateChunk() {
    RuntimeChunkIndex = -1;
    StartLength = EndLength = 0;
    IsActiveInRuntime = false;
}

std::optional<ImprovedSplineData>
ChunkControllerDebug::GetSplinePositionAndRotationData(const ChunkController& controller, float distance,
                                                       const ImprovedSplineLengthData& lengthData) {
    constexpr float parameterAhead = 0.02f;
    if (distance > lengthData.TotalLength - 1)
        return std::nullopt;
    const SplinePlace place = lengthData.PlaceAt(distance);
    const glm::vec3 ahead = controller.Spline.PointAt({place.startHandleIndex, place.t + parameterAhead});
    return controller.ToWorld(controller.Spline.PoseAt(place, ahead));
}

} // namespace Vornhalt::Level
