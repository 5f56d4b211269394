#pragma once

#include "world/track/LevelManager.h"

/// World poses for points in track space: x to the right, y up, z the distance along the track.
namespace Vornhalt::Level::LevelPositionHelpers {

std::optional<ImprovedSplineData> GetCurrentOffsetPositionAndRotation(const LevelManager& levelManager,
                                                                      float distance);
/// The point, and its pose, turned about the centre line by a lane's roll in degrees.
std::optional<ImprovedSplineData> GetCurrentRotatedPositionAndRotation(const LevelManager& levelManager,
                                                                       glm::vec3 positionInSpline,
                                                                       float rotation);
/// Takes only x and y of the point.
std::optional<ImprovedSplineData> GetStartPositionAndRotation(const LevelManager& levelManager,
                                                              glm::vec3 positionInSpline);
std::optional<ImprovedSplineData> GetFreeFlyPositionAndRotation(const LevelManager& levelManager,
                                                                float distance);
ImprovedLevelFlyAreaData GetLevelFlyArea(const LevelManager& levelManager, float distance);

} // namespace Vornhalt::Level::LevelPositionHelpers
