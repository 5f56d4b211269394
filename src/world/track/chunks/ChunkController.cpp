/*
 * Holds what a chunk is made of, its spline and its fly areas, and converts poses from the chunk's
 * frame to the world. Loading checks the data and fills in the tangents, and sampling builds on
 * that. Places on the spline come from outside, as a handle index and a parameter between that
 * handle and the next. The activation fields only record where on a track the chunk stands, and
 * the sampling here does not read them.
 */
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
    // A curve runs between two neighbouring handles, so one handle gives none. Fly areas are
    // matched to handles by index, hence the equal counts.
    if (Spline.Handles.size() < 2 || FlyAreas.size() != Spline.Handles.size())
        throw std::invalid_argument(fmt::format("A chunk needs two handles or more, and a fly area for each: "
                                                "this has {} and {}",
                                                Spline.Handles.size(), FlyAreas.size()));
    Spline.FillInTangents();
}

void ChunkController::InitializeChunk(Ref<ChunkSplineGeometry> chunkGeometry) {
    geometry = chunkGeometry;
    // A missing geometry is only logged here, and the controller then keeps an unset reference.
    if (!geometry)
        Engine::Log::Info("Failed referencing ChunkSplineGeometry in <color=\"blue\">{0}</color>\n", Name());
}

ImprovedSplineData ChunkController::ToWorld(const ImprovedSplineData& localPose) const {
    // The position goes through the whole transform, while the orientation is only turned by its
    // rotation.
    return {Transform().TransformPoint(localPose.Position), Transform().Rotation() * localPose.Rotation};
}

ImprovedSplineData ChunkController::WorldPoseOf(const ImprovedSplineHandle& handle) const {
    return ToWorld({handle.Point.LocalPosition, handle.LocalHandleOrientation});
}

// Blends the areas of the two handles around the place: startHandleIndex 1 with t 0.5 lies between
// areas 1 and 2. The start can therefore be at most the last handle but one; beyond that, at()
// throws.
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
    // value() throws std::bad_optional_access when the spline gives no pose.
    return ToWorld(Spline.GetSplinePositionAndRotation(t).value());
}

void ChunkController::ActivateChunk(float inheritedLength, float chunkLength, int chunkIndex) {
    RuntimeChunkIndex = chunkIndex;
    StartLength = inheritedLength;
    // A chunk 40 long that is activated at 120 covers 120 to 160.
    EndLength = inheritedLength + chunkLength;
    IsActiveInRuntime = true;
}

void ChunkController::DeactivateChunk() {
    // Index -1 marks a chunk that is on no track, as in a newly made controller.
    RuntimeChunkIndex = -1;
    StartLength = EndLength = 0;
    IsActiveInRuntime = false;
}

std::optional<ImprovedSplineData>
ChunkControllerDebug::GetSplinePositionAndRotationData(const ChunkController& controller, float distance,
                                                       const ImprovedSplineLengthData& lengthData) {
    constexpr float parameterAhead = 0.02f;
    // On a chunk 20 long, distances above 19 give nothing.
    if (distance > lengthData.TotalLength - 1)
        return std::nullopt;
    const SplinePlace place = lengthData.PlaceAt(distance);
    const glm::vec3 position = controller.Transform().TransformPoint(controller.Spline.PointAt(place));
    const glm::quat orientation = controller.Transform().Rotation() * controller.Spline.OrientationAt(place);
    // The step ahead is in the curve's parameter, not in distance, so its length varies with the
    // curve. Near the end of an interval it passes 1, as 0.99 becomes 1.01, and the same curve is
    // carried on instead of changing to the next one.
    const glm::vec3 ahead =
        GetForwardPosition(controller, lengthData, place.t + parameterAhead, place.startHandleIndex);
    // The heading is the chord to the point ahead; the spline's orientation only supplies the up
    // direction.
    return ImprovedSplineData{position,
                              Engine::LookRotation(ahead - position, orientation * Engine::Axis::up)};
}

glm::vec3 ChunkControllerDebug::GetForwardPosition(const ChunkController& controller,
                                                   const ImprovedSplineLengthData& lengthData,
                                                   float forwardDelta, int selectedIntervalIndex) {
    const int handle = lengthData.Intervals.at(selectedIntervalIndex).StartHandleIndex;
    return controller.Transform().TransformPoint(controller.Spline.PointAt({handle, forwardDelta}));
}

} // namespace Vornhalt::Level
