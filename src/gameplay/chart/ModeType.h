#pragma once

namespace Vornhalt {

/// The kind of a chart's section. The values are stored in custom levels.
enum class ModeType {
    None = -1,
    List,       ///< Three lanes that rotate around the track.
    _REMOVE_ME, // NOLINT(bugprone-reserved-identifier): the name that charts store
    Bounce,     ///< The ship jumps between the four lanes of a road.
    Freefly,    ///< The ship flies freely inside a corridor.
    FollowLine,
};

/// How the ship is steered: in List, Bounce and Freefly sections.
enum class SteerMode { Roll, Coast, Fly };

/// One of the three tap lanes of a List section, left to right.
enum class SubLane { None = -1, Lane0, Lane1, Lane2 };

} // namespace Vornhalt
