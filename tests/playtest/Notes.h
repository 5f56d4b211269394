#pragma once

#include <tuple>

namespace Vornhalt {
class Pickup;
}

/// What the playtest knows of a note on the track, which the pool's objects stand for in turn.
namespace Playtest::Notes {

/// A note as the chart knows it: its time, kind, lane and sub-lane.
using Id = std::tuple<double, int, int, int>;

Id IdOf(const Vornhalt::Pickup& note);
/// Whether it is played and judged: not a part of a hold after its head.
bool IsPlayable(const Vornhalt::Pickup& note);

} // namespace Playtest::Notes
