/*
 * Loads a timing table with faults in it and checks both how an entry is looked up and that
 * validation gathers all its failures, in order, instead of stopping at the first.
 */
#include "engine/content/Assets.h"
#include "gameplay/chart/GlobalTimingSettings.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

using TimingWindows = Testing::EngineTest;

TEST_F(TimingWindows, AreFoundByPositionAndReportEveryFault) {
    WriteContent("Timing.xml", R"(
        <GlobalTimingSettings><TimingSettings>
          <Timing Difficulty="Hard" GoodWindow="0.05"/>
          <Timing Difficulty="Easy" PerfectWindow="0.12"/>
          <Timing Difficulty="Beginner" PerfectWindow="-1" OkWindow="0"/>
        </TimingSettings></GlobalTimingSettings>)");
    const auto settings = Engine::Assets::Load<GlobalTimingSettings>("Timing");
    // The first entry answers for Easy although it is labelled Hard: lookup goes by place in the
    // list, not by the label.
    EXPECT_EQ(settings->For(Difficulty::Easy).GoodWindow, 0.05);

    // Three entries are too few, and none is labelled Medium. The negative PerfectWindow gives the
    // last failure.
    settings->Validate(nullptr);
    std::vector<std::string> failures;
    for (const OperationResultMessage& error : settings->ValidationErrors())
        failures.push_back(error.message);
    EXPECT_THAT(failures, testing::ElementsAre("Assert failed: Timing Settings List Length",
                                               "Assert failed: Contains Medium settings",
                                               "Assert failed: Perfect window less than timing window",
                                               "Assert failed: WindowBefore has positive value",
                                               "Assert failed: PerfectWindow has positive value"));
}

} // namespace
} // namespace Vornhalt
