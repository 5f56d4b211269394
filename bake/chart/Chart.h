#pragma once

#include "bake/score/Statement.h"
#include "gameplay/chart/ChartRules.h"
#include "gameplay/chart/EntityType.h"
#include "gameplay/chart/ModeType.h"

#include <array>

namespace Bake {

using Vornhalt::EntityType;
using Vornhalt::ModeType;

/// The difficulties from the easiest up, as scores name them.
inline constexpr std::array<std::string_view, 4> levelNames{"beginner", "easy", "medium", "hard"};

/// The room that a player needs, in seconds; the game checks the first ones in every chart that it reads.
namespace Room {
inline constexpr double beforeFirstNote = Vornhalt::ChartRules::leadIn;
inline constexpr double afterEnd = Vornhalt::ChartRules::insideSound;
inline constexpr double beforeChangeOfKind = 0.25;
inline constexpr double aroundTurn = 0.5;
inline constexpr double intoFlight = Vornhalt::ChartRules::intoFlight;
inline constexpr double outOfFlight = Vornhalt::ChartRules::outOfFlight;
/// One press of a key takes every note of that key that is near it.
inline constexpr double withinZone = Vornhalt::ChartRules::withinZone;
/// Times that differ by less are the same.
inline constexpr double tolerance = 1e-6;
} // namespace Room

inline constexpr int tunnelFaces = 3;
/// The zone of a List section in which all strums and turns lie.
inline constexpr int middleZone = 1;
/// No lane of the road: the game then puts a jump in the middle, where the ship is.
inline constexpr int jumpLane = -1;

/// A note as the game reads it.
struct ChartNote {
    double time = 0;
    /// Seconds to hold a strum.
    double length = 0;
    /// `None` for a strum.
    EntityType color = EntityType::None;
    /// The face of the tunnel in a List section; the zone in a Bounce section.
    int lane = 0;
    /// The zone in a List section.
    int subLane = 0;
    /// 0 outside a star set.
    int starSet = 0;
    bool isLastInSet = false;
    Place place;

    double End() const { return time + length; }
    bool IsStrum() const { return color == EntityType::None; }
    bool IsHold() const { return length > 0; }
    bool IsJump() const { return color == EntityType::PickupJump; }
    bool IsTurn() const {
        return color == EntityType::PickupTurnLeft || color == EntityType::PickupTurnRight;
    }
    /// The face of the tunnel that the ship is on after this note of a List section.
    int LaneAfter() const;
};

struct ChartSection {
    ModeType kind = ModeType::List;
    double start = 0;
    Place place;
};

/// The four difficulties of a song, over the same sections. Play starts at 0.
struct Chart {
    double endTime = 0;
    double clipSeconds = 0;
    double secondsPerBeat = 0.5;
    std::vector<ChartSection> sections;
    /// In the order of `levelNames`.
    std::array<std::vector<ChartNote>, levelNames.size()> levels;

    /// The index of the section in force.
    std::size_t SectionAt(double time) const;
    double EndOfSection(std::size_t index) const;
    /// The text of the `ModesInTimeContainer` asset.
    std::string ToXml() const;
};

std::string_view KindName(ModeType kind);
/// How many tap zones lie side by side.
int ZoneCount(ModeType kind);
/// The pickup whose key is that of the zone.
EntityType ZoneColor(int zone, bool isStar);
/// From the first note to the last.
double NotesPerSecond(std::span<const ChartNote> notes);

} // namespace Bake
