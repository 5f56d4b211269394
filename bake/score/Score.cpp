/*
 * Turns ticks into swung positions and clip lengths, and finds parts and sections by name, failing
 * at the caller's place when there is none.
 */
#include "bake/score/Score.h"

#include <algorithm>
#include <cmath>

namespace Bake {

int Score::Swung(int tick) const {
    constexpr int sixteenth = ticksPerBeat / 4;
    // The delay is greatest on odd sixteenths and shrinks evenly to nothing on even ones. With a
    // swing of 0.5, tick 240 moves to 360 and tick 120 to 180, while 480 stays.
    const int fromOffbeat = std::abs(tick % (2 * sixteenth) - sixteenth);
    return tick + static_cast<int>(std::lround(swing * (sixteenth - fromOffbeat)));
}

double Score::ClipSeconds() const {
    constexpr double ringOutSeconds = 3;
    return Seconds(Length()) + ringOutSeconds;
}

const Part& Score::PartNamed(std::string_view name, const Place& place) const {
    const auto found =
        std::ranges::find_if(parts, [&](const Part& part) { return part.instrument.name == name; });
    if (found == parts.end())
        place.Fail("unknown instrument \"{}\"", name);
    return *found;
}

const Section& Score::SectionNamed(std::string_view name, const Place& place) const {
    const auto found = std::ranges::find(sections, name, &Section::name);
    if (found == sections.end())
        place.Fail("unknown section \"{}\"", name);
    return *found;
}

} // namespace Bake
