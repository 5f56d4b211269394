/*
 * Checks the chain events that change something over time: lerps, curves and clip playback, and
 * finally the example component as a whole. The fixture's chain takes its time from a number that
 * the tests move by hand, so most values can be worked out exactly. An event is added to the
 * chain, updates carry it forward, and a finished one leaves the chain to the next.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "framework/chains/AnimationPlaybackEvent.h"
#include "framework/chains/ChainReaction.h"
#include "framework/chains/ChainReactionAnimationCurve.h"
#include "framework/chains/ChainReactionLerpEvent.h"
#include "framework/math/Easing.h"
#include "framework/math/Math.h"
#include "support/EngineTest.h"

namespace Vornhalt::ChainReactions {
namespace {

using Direction = AnimationPlaybackEvent::Direction;
using testing::ElementsAre;

class AnimatingEvents : public Testing::EngineTest {
protected:
    AnimatingEvents() {
        chain.timeProvider = [this] { return now; };
        // The clip moves 10 units a second, from 0 to 20 in two seconds. The positions expected
        // below follow from that.
        WriteContent("Slide.xml",
                     R"(<AnimationClip><Track Transform.position.x="0 0, 2 20"/></AnimationClip>)");
        player =
            LoadObjects(R"(<Object><ClipPlayer clip="Slide"/></Object>)")->GetComponent<Engine::ClipPlayer>();
    }

    /// Steps the chain that much later, and gives where the clip has put its object.
    float After(float seconds) {
        // The clock moves first, so the update sees the new time, and the engine steps before the
        // position is read. After(0) starts a new event without letting time pass.
        now += seconds;
        chain.Update();
        Step();
        return std::round(player->Transform().LocalPosition().x);
    }

    std::shared_ptr<AnimationPlaybackEvent> Play(Direction direction, bool fromStart) {
        auto event = std::make_shared<AnimationPlaybackEvent>(*player, "Slide", direction, fromStart);
        chain.Add(event);
        return event;
    }

    float now = 0;
    ChainReaction chain;
    Ref<Engine::ClipPlayer> player;
    std::vector<float> values;
    Callback<void(float)> note = [this](float value) { values.push_back(value); };
};

TEST_F(AnimatingEvents, LerpIsEasedAndEndsOnItsEndValue) {
    const auto lerp = [](float from, float to, float t) { return Math::Lerp(from, to, t); };
    chain.Add(
        std::make_shared<ChainReactionLerpEvent<float>>(0, 8, 1, lerp, InCommon::Easing::EaseInQuad, note));
    chain.Add(std::make_shared<ChainReactionLerpEvent<float>>(0, 3, 0, lerp, note));
    // Squared easing gives 0 at the start and 0.25 * 8 = 2 at half time. At 1.2 seconds the lerp
    // is past its end and gives exactly 8. The second one lasts no time, so it gives its end value
    // 3 and never its start value.
    for (const float seconds : {0.f, 0.5f, 0.7f, 0.f, 1.f})
        After(seconds);
    EXPECT_THAT(values, ElementsAre(0, 2, 8, 3));
}

TEST_F(AnimatingEvents, CurveAdvancesAtEveryStepAndIsClamped) {
    // Sets the engine's frame time to 0.01, by which the curve advances at an update; the
    // fixture's own clock stands still here. The first update reads 0.6 and gives 10 + 0.6 * 10 =
    // 16. The second reads 1.2, clamped to 20, and the third passes the curve's end. The last two
    // updates add nothing.
    Step(1, 0.01);
    chain.Add(
        std::make_shared<ChainReactionAnimationCurve>(Engine::Curve::Parse("0 0, 0.025 1.5"), 10, 20, note));
    for (int i = 0; i < 5; ++i)
        chain.Update();
    EXPECT_THAT(values, ElementsAre(testing::FloatNear(16, 1e-3), 20, 20));
}

TEST_F(AnimatingEvents, ClipGoesOnFromWhereAnAbortLeftIt) {
    // Backward from its start means from the clip's end, so it begins at 20 and is at 20 - 15 = 5
    // after 1.5 seconds.
    const auto backward = Play(Direction::Backward, true);
    EXPECT_EQ(After(0), 20);
    EXPECT_EQ(After(1.5), 5);
    backward->AbortAnimation();
    EXPECT_EQ(After(0.25), 5);

    // Not from the start, so it takes up the 5 that the abort left. The remaining 15 units take
    // 1.5 seconds, after which the chain is empty.
    Play(Direction::Forward, false);
    EXPECT_EQ(After(0), 5);
    EXPECT_EQ(After(1), 15);
    EXPECT_EQ(After(0.5), 20);
    EXPECT_EQ(chain.Count(), 0);
}

TEST_F(AnimatingEvents, ClipStaysAtTheEndThatItSnapsTo) {
    const auto forward = Play(Direction::Forward, true);
    After(0);
    forward->SnapToEnd();
    // A tenth of a second of plain playback would have reached only 1, so the 20 comes from the
    // snap.
    EXPECT_EQ(After(0.1f), 20);
    EXPECT_EQ(chain.Count(), 0);
    // An unknown clip name is refused on construction, before the event can get into a chain.
    EXPECT_THROW(AnimationPlaybackEvent(*player, "None", Direction::Forward, true), std::invalid_argument);
}

TEST_F(AnimatingEvents, ExampleRunsThreePassesAndPutsTheCameraBack) {
    const auto camera = LoadObjects(R"(<Object tag="MainCamera"><Camera/><ChainReactionExample/></Object>)")
                            ->GetComponent<Engine::Camera>();
    // Takes away what has been logged so far, so that the list below holds the example's own
    // messages.
    TakeLog(Engine::Log::Level::Info);
    // The example runs on engine time, not on the fixture's clock, so frames have to be run. The
    // comparison is exact: the camera must stand at 4 in some frame, or the test ends here.
    ASSERT_TRUE(RunUntil([&] { return camera->Transform().Position().z == 4; }));
    EXPECT_EQ(camera->backgroundColor, Color::cyan);
    RunFor(8);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Info),
                ElementsAre("BEGIN", "iteration: 1", "iteration: 2", "iteration: 3"));
    EXPECT_EQ(camera->Transform().Position(), glm::vec3(0));
    EXPECT_EQ(camera->backgroundColor, Color::black);
    // The markup above contains no renderer, so all 25 were made by the example.
    EXPECT_EQ(Engine::FindAll<Engine::MeshRenderer>().size(), 25u);
}

} // namespace
} // namespace Vornhalt::ChainReactions
