/*
 * Checks the events that the analytics service writes for songs and tutorials by reading them back
 * from the log. A song's event goes out under a general name and under its level's name, to the
 * custom back end first and then to the session one. The last test builds the service on sinks of
 * its own, to see what a refusal and a late start do.
 */
#include "services/analytics/Analytics.h"

#include "flow/session/LevelDefinition.h"
#include "services/profile/LevelScores.h"
#include "support/EngineTest.h"

namespace Vornhalt::Services {
namespace {

using Engine::Log::Level;
using testing::ElementsAre;
using AnalyticsEvents = Testing::EngineTest;

TEST_F(AnalyticsEvents, ACompletedSongGoesToBothBackEndsUnderTwoNames) {
    const auto level = Engine::CreateAsset<Tovrask::LevelDefinition>();
    level->levelId = "First Light";
    const PlayedSong played{Difficulty::Medium, 200, 150, 30, 13, 5};
    IAnalyticsService& service = Analytics::GetService();
    // Takes out whatever was logged so far, for the list below must match every line.
    TakeLog(Level::Info);

    // Percentages are cut off, not rounded: 0.999 gives 99 and 0.809 gives 80. The same holds for
    // the verdicts, where 13 of 200 notes is 6.5 and gives 6, and 5 of 200 gives 2.
    service.CompletedSongEvent(*level, {.percent = 0.999f, .ratingIndex = 6, .notePerfectionPercent = 0.809f},
                               played);
    const std::string values =
        ", Song: First Light, Dificulty: Medium, CompletionPercentage: 99, Grade: Badge S+, "
        "AverageAccuracyGood: 6, AverageAccuracyGreat: 15, AverageAccuracyPerfect: 75, AverageAccuracyOK: 2, "
        "NotePerfection: 80";
    EXPECT_THAT(TakeLog(Level::Info),
                ElementsAre("Custom event CompletedSongEvent" + values,
                            "Session event CompletedSongEvent" + values, "Custom event FirstLight" + values,
                            "Session event FirstLight" + values));
}

TEST_F(AnalyticsEvents, TheAccuracyOfASongIsThatOfItsJudgedNotesEachByItsVerdict) {
    const auto level = Engine::CreateAsset<Tovrask::LevelDefinition>();
    const auto accuracies = [&](const PlayedSong& played) {
        const AnalyticsDataEvents::Parameters all =
            AnalyticsDataEvents::CompletedSongEvent(*level, {}, played);
        // Song, difficulty, completion and grade come first, so the four accuracies stand at
        // places 4 to 7.
        return std::vector(all.begin() + 4, all.begin() + 8);
    };
    using Accuracies = AnalyticsDataEvents::Parameters;
    // Forty judged notes without a single verdict give four zeros.
    EXPECT_EQ(accuracies({Difficulty::Hard, 40, 0, 0, 0, 0}), (Accuracies{{"AverageAccuracyGood", 0},
                                                                          {"AverageAccuracyGreat", 0},
                                                                          {"AverageAccuracyPerfect", 0},
                                                                          {"AverageAccuracyOK", 0}}));
    // Thirty of 40 is 75 and 10 of 40 is 25: the shares are of all judged notes.
    EXPECT_EQ(accuracies({Difficulty::Hard, 40, 30, 0, 0, 10}), (Accuracies{{"AverageAccuracyGood", 0},
                                                                            {"AverageAccuracyGreat", 0},
                                                                            {"AverageAccuracyPerfect", 75},
                                                                            {"AverageAccuracyOK", 25}}));
}

TEST_F(AnalyticsEvents, ARefusalIsReportedOnceAndABackEndGetsNothingBeforeItIsReady) {
    struct Refusing : CustomEventSink {
        AnalyticsResult CustomEvent(std::string_view name,
                                    const AnalyticsDataEvents::Parameters& all) override {
            // The base still logs the attempt, so the test can see an event that is then refused.
            CustomEventSink::CustomEvent(name, all);
            return AnalyticsResult::TooManyRequests;
        }
    };
    struct Slow : SessionEventSink {
        void CheckAndFixDependencies(Callback<void(DependencyStatus)> onChecked) override {
            // Keeps the callback instead of answering, so the session back end stays unready until
            // the test calls it.
            answer = onChecked;
        }
        Callback<void(DependencyStatus)> answer;
    };
    const auto slow = std::make_shared<Slow>();
    LiveAnalyticsService service(std::make_shared<Refusing>(), slow);

    service.UncompletedTutorial(2);
    // The failure report goes through the same sink and is refused too, yet no second report
    // follows. No session line appears either.
    EXPECT_THAT(TakeLog(Level::Info),
                ElementsAre("Custom event UncompletedTutorial, Step: 2",
                            "Custom event CustomEventFailed, CustomEvent: UncompletedTutorial, "
                            "Reason: TooManyRequests"));
    slow->answer(Slow::DependencyStatus::Available);
    service.UncompletedTutorial(3);
    // Only the last line is compared, since the custom event and its refusal are logged before it.
    EXPECT_EQ(TakeLog(Level::Info).back(), "Session event UncompletedTutorial, Step: 3");
}

} // namespace
} // namespace Vornhalt::Services
