/*
 * Describes the per-difficulty timing windows as content and validates them: the list needs as
 * many entries as there are difficulties, and each perfect window has to be positive and narrower
 * than its ok window.
 */
#include "gameplay/chart/GlobalTimingSettings.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"

namespace Vornhalt {

ENGINE_REGISTER(GlobalTimingSettings);

void GlobalTimingSettings::Describe(Engine::Fields& fields) {
    fields("TimingSettings", TimingSettings);
}

void GlobalTimingSettings::OnValidation(const OperationResultHandler&) {
    AssertTrue(TimingSettings.size() == difficultyCount, "Timing Settings List Length");
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        AssertTrue(std::ranges::count(TimingSettings, difficulty, &TimingSetting::Difficulty) > 0,
                   Engine::Format("Contains {0} settings", difficulty));
    for (const TimingSetting& timing : TimingSettings) {
        AssertTrue(timing.OkWindow > 0, "WindowBefore has positive value");
        AssertTrue(timing.PerfectWindow > 0, "PerfectWindow has positive value");
        // Strict, so equal windows fail too: 0.1 for both is refused, 0.05 within 0.1 passes.
        AssertTrue(timing.PerfectWindow < timing.OkWindow, "Perfect window less than timing window");
    }
}

} // namespace Vornhalt
