#pragma once

#include "gameplay/chart/ModeType.h"
#include "gameplay/chart/Strum.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Vornhalt {

/// The rules that every chart keeps so that it can be played (docs/content/charts.md), on plain notes. The
/// game holds each chart that it reads to them, and the bake each chart that it writes; neither keeps rules
/// of its own for the same things.
class ChartRules {
public:
    /// Seconds from where play starts in the song (`TransitionIntoSongAt`) to the first note. The ship flies
    /// in, the rings where notes are played have faded in by 4.2 s, and the banner that names the song is
    /// gone at 5.6 s: it comes 0.3 s into the song, once the screen has faded in, stays 5 s and takes 0.3 s
    /// to leave.
    static constexpr double leadIn = 5.75;
    /// Seconds from the end of the last note to `EndTime`.
    static constexpr double leadOut = 1;
    /// Seconds from `EndTime` to the end of the sound.
    static constexpr double insideSound = 0.5;
    /// Written times are rounded; a gap this much too short is no fault.
    static constexpr double tolerance = 1e-3;
    /// Seconds between the starts of two notes of one zone, which a finger needs to play both.
    static constexpr double withinZone = 0.35;
    /// Notes that may start within one second: two thumbs at eight taps a second each. The densest of the
    /// game's own charts has twelve.
    static constexpr int mostNotesASecond = 16;
    /// Seconds from the start of a Freefly section to its first air note, and from its last to the section's
    /// end. The ship comes into free flight at the middle and flies some 5 units a second to the corridor,
    /// where the air notes lie, which may be 15 units off; over the last beats of the section it is brought
    /// back to the middle.
    static constexpr double intoFlight = 2.5;
    static constexpr double outOfFlight = 1;

    struct Section {
        ModeType kind = ModeType::List;
        /// Song seconds.
        double start = 0;
    };

    /// What the rules read of a chart besides its notes.
    struct Frame {
        /// Song seconds where play starts.
        double playStart = 0;
        double endTime = 0;
        /// At least one, in order of start.
        std::span<const Section> sections;
    };

    /// A note that breaks a rule.
    struct Fault {
        /// Its index in the list.
        std::size_t note = 0;
        /// The name of the rule, as the pages have it.
        std::string rule;
        std::string text;
    };

    /// Says where a note of the list was written, for the text of a fault that involves two.
    using Where = std::function<std::string(std::size_t note)>;

    /// The first note that comes before the one above it.
    static std::optional<std::size_t> FirstOutOfOrder(std::span<const Strum> notes);
    /// The first fault of one difficulty's notes, which are in order of time.
    static std::optional<Fault> Check(const Frame& frame, std::span<const Strum> notes, const Where& where);
    /// A fault of an `EndTime` against the length of the sound, in seconds.
    static std::optional<std::string> CheckEndTime(double endTime, double soundSeconds);

    /// Where the note is played on a screen: the sub-lane of a List section, the lane of a Bounce section;
    /// none for turns, jumps and air notes.
    static std::optional<int> ZoneOf(const Strum& note, ModeType kind);
    /// Whether the two notes are played by the same finger on a screen or the same key: a hold keeps both to
    /// itself. A strum is played in its zone, and with the key that all strums share; turns, jumps and air
    /// notes have no zone.
    static bool ShareZone(const Strum& a, ModeType kindOfA, const Strum& b, ModeType kindOfB);
};

} // namespace Vornhalt
