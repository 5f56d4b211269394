/*
 * Checks the game clock, delayed actions, polled functions and countdowns against time that the
 * test moves by hand. Callbacks add letters to a shared trace, which shows what ran and in which
 * order.
 */
#include "engine/core/Time.h"
#include "framework/time/DelayedAction.h"
#include "framework/time/GameTime.h"
#include "framework/time/TimerInstance.h"
#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

class Clocks : public Testing::EngineTest {
public:
    Action Note(char letter) {
        return [this, letter] { trace += letter; };
    }

    std::string trace;
};

TEST_F(Clocks, TheGameClockLosesNoTimeToAPause) {
    GameTime& clock = GameTime::Instance();
    RunFor(1);
    EXPECT_EQ(clock.Time(), 0);
    clock.StartGameTime();
    RunFor(2);
    clock.Pause();
    RunFor(1);
    EXPECT_EQ(clock.DeltaFixed(), 0);
    clock.Resume();
    RunFor(0.5);
    EXPECT_NEAR(clock.Time(), 2.5, 1e-5);

    clock.Pause();
    clock.StartGameTime();
    EXPECT_EQ(clock.Time(), 0);
    // Halves go to the even beat: 1.25 is 2.5 beats and becomes beat 2, at 1, while 1.75 is 3.5
    // beats and becomes beat 4, at 2.
    EXPECT_EQ(GameTime::RoundTimeToBeat(1.25, 0.5), 1);
    EXPECT_EQ(GameTime::RoundTimeToBeat(1.75, 0.5), 2);
}

TEST_F(Clocks, DelayedActionsFireInOrderOnceTheirTimeHasPassed) {
    float now = 0;
    DelayedActionBase& timer = *DelayedAction::CreateUsingCustomTime([&] { return now; });
    EXPECT_FALSE(timer.Contains(timer.Delay(0, Note('0'))));
    timer.At(5, Note('c'));
    // Runs when the clock already stands at 5, so the action it adds for 4.5 is overdue and fires
    // at once, ahead of b, which has waited for 4.
    timer.At(3, [&] { timer.At(4.5f, Note('a')); });
    timer.At(5, Note('d'));
    timer.At(4, Note('b'));
    timer.Remove(timer.At(1, Note('x')));
    // The owner dies at the end of this statement, long before the action is due, and so y is
    // never called.
    timer.At(1, {std::make_unique<Engine::Tracked>().get(), Note('y')});
    // Exactly 5 is not yet past 5, so c and d wait until 5.1 and then run in the order they were
    // added.
    now = 5;
    Step();
    EXPECT_EQ(trace, "0ab");
    now = 5.1f;
    Step();
    EXPECT_EQ(trace, "0abcd");
}

TEST_F(Clocks, OnlyScaledDelaysWaitWhileTimeStandsStill) {
    Engine::Time::SetScale(0);
    DelayedAction::Time().Delay(0.1f, Note('s'));
    // The two unscaled delays differ, so the expected order does not hang on which timer is
    // updated first.
    DelayedAction::UnscaledTime().Delay(0.2f, Note('u'));
    DelayedAction::RealtimeSinceStartup().Delay(0.3f, Note('r'));
    RunFor(1);
    EXPECT_EQ(trace, "ur");
}

TEST_F(Clocks, PolledFunctionsRunLatestFirstUntilTheyEndOrAreStopped) {
    NoRoutine& runner = DelayedAction::NoCorutine();
    const Predicate endless = runner.Add([this] { return trace += 'e', true; });
    runner.Add(endless);
    runner.Add([this] { return trace += 'o', false; });
    // The first frame gives oee and the second ee, as o has ended by returning false. One Stop
    // then removes both entries of the same function.
    Step(2);
    runner.Stop(endless);
    Step();
    EXPECT_EQ(trace, "oeeee");
    EXPECT_FALSE(runner.Owner().IsActive());
}

TEST_F(Clocks, ACountdownCallsBackOnceAndMayBeReplacedFromItsCallback) {
    Engine::Transform& owner = Engine::SceneObject::Create("Owner")->Transform();
    std::optional<TimerInstance> timer;
    Step();
    // The callback destroys the timer that is calling it, so nothing of that timer may be touched
    // after the call.
    timer.emplace(
        owner, 0.11, [&] { timer.emplace(owner, 1, Note('!'), false); }, true);
    // The time has run out, but the old timer is still in place; the callback comes with the next
    // frame.
    Step(6);
    EXPECT_LT(timer->TimeLeft(), 0);
    Step();
    EXPECT_NEAR(timer->NormalizedTimeLeft(), 1 - frameSeconds, 1e-6);
    timer->ForceComplete();
    RunFor(2);
    EXPECT_EQ(trace, "!");
}

} // namespace
} // namespace Vornhalt
