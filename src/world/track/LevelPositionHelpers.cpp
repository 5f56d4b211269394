/*
 * Turns points in track space into world poses by asking a LevelManager for the centre line's pose
 * and shifting it where the point is off the centre. It keeps no state, and an empty pose from the
 * manager is passed on as empty.
 */
#include "world/track/LevelPositionHelpers.h"

namespace Vornhalt::Level::LevelPositionHelpers {

std::optional<ImprovedSplineData> GetCurrentOffsetPositionAndRotation(const LevelManager& levelManager,
                                                                      float distance) {
    return levelManager.GetCurrentPositionAndRotation(distance);
}

std::optional<ImprovedSplineData> GetCurrentRotatedPositionAndRotation(const LevelManager& levelManager,
                                                                       glm::vec3 positionInSpline,
                                                                       float rotation) {
    std::optional<ImprovedSplineData> pose = levelManager.GetCurrentPositionAndRotation(positionInSpline.z);
    // Only z has chosen the place on the track so far; x and y come in with the offset below.
    if (pose) {
        // Multiplied on the right, so the roll is about the pose's own forward axis. It comes
        // before the offset, which then follows the rolled axes: at 180 degrees a point 1 to the
        // right ends up 1 to the left.
        pose->Rotation *= Engine::AngleAxis(rotation, Engine::Axis::forward);
        pose->Position = pose->OffsetPosition(positionInSpline);
    }
    return pose;
}

std::optional<ImprovedSplineData> GetStartPositionAndRotation(const LevelManager& levelManager,
                                                              glm::vec3 positionInSpline) {
    std::optional<ImprovedSplineData> pose = levelManager.GetStartPositionAndRotation();
    if (pose)
        pose->Position = pose->OffsetPosition(positionInSpline);
    return pose;
}

std::optional<ImprovedSplineData> GetFreeFlyPositionAndRotation(const LevelManager& levelManager,
                                                                float distance) {
    return levelManager.GetFreeFlyPositionAndRotation(distance);
}

ImprovedLevelFlyAreaData GetLevelFlyArea(const LevelManager& levelManager, float distance) {
    return levelManager.GetFlyAreaData(distance);
}

} // namespace Vornhalt::Level::LevelPositionHelpers
