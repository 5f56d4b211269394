/*
 * Relates a touch to the lanes of a section by two separate routes. For a tap,
 * ScreenLocationFromPosition casts a ray into the scene and picks the nearest lane of the timing
 * indicator, and CorrectLane compares that zone with the one the note belongs to. Both index the
 * same tables through LanesOf, so a lane number means the same zone on either side.
 * LocationInScreenPosition uses neither the scene nor the tables, just the x coordinate.
 */
#include "engine/host/Application.h"
#include "engine/render/camera/Camera.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/Player.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "input/touch/TouchController.h"

namespace Vornhalt {
namespace {

using enum TouchController::ScreenLocation;
using Lanes = std::span<const TouchController::ScreenLocation>;

// From the left.
constexpr std::array listLanes{leftThird, middleThird, rightThird};
constexpr std::array bounceLanes{firstQuarter, SecondQuarter, ThirdQuarter, FourthQuarter};

/// Empty for a section without taps.
Lanes LanesOf(ModeType modeType) {
    if (modeType == ModeType::List)
        return listLanes;
    return modeType == ModeType::Bounce ? bounceLanes : Lanes();
}

} // namespace

TouchController::ScreenLocation TouchController::ScreenLocationFromPosition(const Tovrask::Player& player,
                                                                            glm::vec2 position,
                                                                            ModeType modeType) {
    // The tap is taken to be a little beyond the indicator.
    const ShipTimingIndicator& indicator = *player.timingIndicator;
    const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(position);
    const float depth = glm::distance(ray.origin, indicator.Transform().Position()) + 1;
    const glm::vec3 point = ray.origin + ray.direction * depth;

    const Lanes lanes = LanesOf(modeType);
    // Stays the answer for a section without lanes. CorrectLane refuses every note of such a
    // section, so it matches nothing there.
    ScreenLocation nearest = middleThird;
    float leastDistance = std::numeric_limits<float>::max();
    for (int lane = 0; lane < std::ssize(lanes); ++lane) {
        const float distance = glm::distance(indicator.LanePosition(lane), point);
        if (distance <= leastDistance) {
            leastDistance = distance;
            nearest = lanes[lane];
        }
    }
    return nearest;
}

bool TouchController::CorrectLane(const Pickup& pickup, ScreenLocation screenLocation) {
    const Lanes lanes = LanesOf(pickup.pos.modeType);
    if (lanes.empty())
        return false;
    const int lane =
        pickup.pos.modeType == ModeType::List ? static_cast<int>(pickup.pos.Sublane) : pickup.pos.lane;
    // An index outside the table stands for the middle third: a List note then takes a middle tap,
    // while a Bounce note matches none of the quarters.
    return screenLocation == (lane >= 0 && lane < std::ssize(lanes) ? lanes[lane] : middleThird);
}

bool TouchController::LocationInScreenPosition(glm::vec2 position, ScreenLocation screenLocation) {
    // The outer zones have no outer limit, so the last one also takes the pixels lost in the
    // integer division. With a width of 1000 and three zones, each is 333 wide: the middle one
    // spans 308 to 691 and the left one ends at 358, so x = 320 lies in both.
    const auto isInZone = [x = position.x](int zone, int zoneCount) {
        constexpr int overlap = 25;
        const int width = Engine::Screen::Width() / zoneCount;
        return (zone == 0 || x >= zone * width - overlap) &&
               (zone == zoneCount - 1 || x <= (zone + 1) * width + overlap);
    };
    switch (screenLocation) {
    case halfScreenLeft:
        return isInZone(0, 2);
    case halfScreenRight:
        return isInZone(1, 2);
    case leftThird:
        return isInZone(0, 3);
    case middleThird:
        return isInZone(1, 3);
    case rightThird:
        return isInZone(2, 3);
    case firstQuarter:
        return isInZone(0, 4);
    case SecondQuarter:
        return isInZone(1, 4);
    case ThirdQuarter:
        return isInZone(2, 4);
    case FourthQuarter:
        return isInZone(3, 4);
    }
    return false;
}

} // namespace Vornhalt
