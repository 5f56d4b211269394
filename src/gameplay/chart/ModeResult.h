#pragma once

#include "gameplay/chart/ModeType.h"

#include <string>

namespace Vornhalt {

/// How one section went for one player.
struct ModeResult {
    ModeType Mode = ModeType::List;
    /// The player's score when the section ended.
    int TotalScore = 0;
    /// The points scored within it.
    int ModeScore = 0;
    int MaxEvents = 0;
    int ActualEvents = 0;

    ModeResult() = default;
    ModeResult(ModeType mode, int modeScore, int totalScore, int maxEvents, int actualEvents);

    /// The share of its events that were hit, 0 to 100; 100 when it had none.
    float Percent() const;
    bool ShowFeedback() const { return true; }
    /// As "66.7%".
    std::string GetFeedbackPercentage() const;
};

} // namespace Vornhalt
