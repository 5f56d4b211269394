#pragma once

#include <span>
#include <vector>

namespace Vornhalt {

/// A stretch of song time in which there is no road.
struct Hole {
    double start = 0;
    double end = 0;

    /// Its two ends are not.
    bool IsWithin(double time) const { return start < time && time < end; }
    bool operator==(const Hole&) const = default;
};

/// The holes of one road, in order of time. They may touch but never overlap.
class Holes {
public:
    /// Merges it with those that it overlaps. One without length is left out.
    void Add(double start, double length);
    bool Contain(double time) const;
    void RemoveEndedBefore(double time);
    void Clear() { holes.clear(); }

    std::span<const Hole> All() const { return holes; }

private:
    std::vector<Hole> holes;
};

} // namespace Vornhalt
