#pragma once

namespace Engine {
struct Element;
}

namespace Vornhalt {

class ModesInTimeContainer;

/// The rules that an authored chart keeps (docs/content/charts.md), checked once its file is read. A chart
/// that breaks one fails at the place of the fault, naming the rule; notes out of time order are sorted
/// instead, with a warning, since their meaning is certain.
class ChartRules {
public:
    /// Seconds from where play starts in the song (`TransitionIntoSongAt`) to the first note: the ship must
    /// first fly in.
    static constexpr double leadIn = 3;
    /// Seconds from the end of the last note to `EndTime`.
    static constexpr double leadOut = 1;
    /// Seconds from `EndTime` to the end of the sound.
    static constexpr double insideSound = 0.5;
    /// Written times are rounded; a gap this much too short is no fault.
    static constexpr double tolerance = 1e-3;
    /// Seconds between the starts of two notes of one zone, which a finger needs to play both.
    static constexpr double withinZone = 0.35;

    /// `written` is the chart's element, whose notes tell their lines.
    static void Check(ModesInTimeContainer& chart, const Engine::Element& written);
};

} // namespace Vornhalt
