#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rotation.h"

/// For an editor that draws the corridor of free flight.
namespace Vornhalt::Level::ImprovedFlyAreaDrawing {

inline constexpr Engine::Color freeFlyLineColor{0.2f, 0.6f, 0.2f, 0.85f};
inline constexpr Engine::Color freeFlyCircleColor{0.5f, 0.5f, 0.5f, 0.15f};

/// The world position of an offset from a handle.
inline glm::vec3 ComputeOffsetPosition(const glm::mat4& localToWorld, glm::vec3 localHandlePosition,
                                       const glm::quat& localHandleRotation, glm::vec2 offset) {
    return Engine::MultiplyPoint(localToWorld,
                                 localHandlePosition + localHandleRotation * glm::vec3(offset, 0));
}

} // namespace Vornhalt::Level::ImprovedFlyAreaDrawing
