/*
 * Turns the event counts of a section into a percentage and into its text for feedback.
 */
#include "gameplay/chart/ModeResult.h"

#include "engine/core/Format.h"

namespace Vornhalt {

ModeResult::ModeResult(ModeType mode, int modeScore, int totalScore, int maxEvents, int actualEvents)
    : Mode(mode),
      TotalScore(totalScore),
      ModeScore(modeScore),
      MaxEvents(maxEvents),
      ActualEvents(actualEvents) {}

float ModeResult::Percent() const {
    // No events give 100, which also avoids dividing by zero. 2 hits of 3 give 66.67.
    return MaxEvents == 0 ? 100 : static_cast<float>(ActualEvents) * 100 / static_cast<float>(MaxEvents);
}

std::string ModeResult::GetFeedbackPercentage() const {
    return Engine::Format("{0:0.#}%", Percent());
}

} // namespace Vornhalt
