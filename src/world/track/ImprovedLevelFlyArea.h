#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Fields;
}

namespace Vornhalt::Level {

/// The corridor of free flight at one handle of a chunk's spline.
struct ImprovedLevelFlyArea {
    float AreaRadius = 0;
    /// The lowest that the ship may fly, along the track's up.
    float MinimumYOffset = 0;
    /// Carried across seams, but read by no lookup.
    glm::vec2 OriginOffset{0};
    /// The corridor's centre, to the right of the spline and above it.
    glm::vec2 SplineHandleOffset{0};

    void Describe(Engine::Fields& fields);
};

/// The corridor at one distance. All zeros where there is no track.
struct ImprovedLevelFlyAreaData {
    float circleY = 0;
    float AreaRadius = 0;
    float MinimumYOffset = 0;
    /// The corridor's centre, to the right of the track and above it.
    glm::vec2 OriginOffset{0};

    static ImprovedLevelFlyAreaData Lerp(const ImprovedLevelFlyAreaData& a, const ImprovedLevelFlyAreaData& b,
                                         float t);
};

} // namespace Vornhalt::Level
