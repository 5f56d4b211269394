#pragma once

#include "bake/score/Statement.h"

namespace Bake {

/// Musical time is counted in whole ticks, so sound, signals and charts agree exactly. A bar has four beats.
inline constexpr int ticksPerBeat = 960;
inline constexpr int ticksPerBar = 4 * ticksPerBeat;
inline constexpr int mostBars = 256;

/// One symbol of a pattern with its marks and ties. What the symbol means is up to whoever plays it.
struct Step {
    int tick = 0;
    int length = 0;
    char symbol = 0;
    int semitones = 0;
    float velocity = 0.8f;
    Place place;
};

/// Steps in order of time.
struct Pattern {
    std::vector<Step> steps;
    int length = 0;

    void Append(const Pattern& other);
    /// Repeated to fill `ticks`, which must be a whole number of times.
    Pattern Filling(int ticks, const Place& place) const;
};

/// Named patterns, and the lines that play them.
class PatternBook {
public:
    /// Takes "KEYWORD name /16 steps", with more steps on the indented lines.
    void Define(const Statement& statement);
    /// Reads either steps ("/8 1.3.5---") or names of patterns in a row ("verse*3 fill .*4").
    Pattern Read(std::span<const std::string> words, const Place& place) const;

private:
    std::map<std::string, Pattern, std::less<>> patterns;
};

} // namespace Bake
