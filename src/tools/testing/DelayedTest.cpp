/*
 * Queues actions on the scaled, the real and a custom clock at start, and logs each with the
 * current times as it fires, so that the log can be compared with the times asked for. Two chains
 * then keep themselves going: SpawnDelay queues itself again without end, and Heavy queues rounds
 * of random additions until Done logs the total. Each action is queued together with this
 * component.
 */
#include "tools/testing/DelayedTest.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/time/DelayedAction.h"

#include <cmath>

namespace Vornhalt {

ENGINE_REGISTER(DelayedTest);

namespace {

/// Seconds over which the random additions of one round are spread.
constexpr float heavySpread = 5;
// Shorter than the spread, so a new round is added while actions of the last are still waiting.
constexpr float heavyRoundGap = 2.5f;

} // namespace

void DelayedTest::Describe(Engine::Fields& fields) {
    fields("countMax", countMax);
}

void DelayedTest::LogTime(std::string_view message) {
    Engine::Log::Info(Engine::Format("{3} | time {0:0.00} unscaled {1:0.00} realtime {2:0.00}",
                                     Engine::Time::Now(), Engine::Time::Unscaled(), Engine::Time::Real(),
                                     message));
}

void DelayedTest::OnStart() {
    DelayedActionTime& scaled = DelayedAction::Time();
    const auto logAt = [this](DelayedActionBase& timer, float time, std::string message) {
        // The message is captured by value because the action runs after this call has ended. What
        // At returns is handed back so that it can be given to Remove.
        return timer.At(time, {this, [message] { LogTime(message); }});
    };
    // Added out of order, so that they have to be sorted.
    logAt(scaled, 10, "G 10");
    logAt(scaled, 1, "C 1");
    logAt(scaled, 3, "F 3");
    logAt(scaled, 2, "E 2");
    logAt(scaled, 1.5f, "D at time 115");
    logAt(scaled, 0.1f, "B 0.1");
    // Due now, so it has run before it can be removed.
    scaled.Remove(logAt(scaled, scaled.Now(), "A unremovable 0"));
    scaled.Remove(logAt(scaled, scaled.Now() + 0.0000001f, "A removable 0.0000001"));
    // The next whole second: 3.4 gives 4, and exactly 4 gives 5.
    scaled.At(std::trunc(scaled.Now()) + 1, {this, &DelayedTest::SpawnDelay});

    DelayedActionRealtimeSinceStartup& real = DelayedAction::RealtimeSinceStartup();
    logAt(real, 2, "Realtime At 2");
    // At takes a point on the clock, not a delay, so "in one second" has to be written as now + 1.
    logAt(real, real.Now() + 1, "Realtime At >now< + 1");

    customTimer = DelayedAction::CreateUsingCustomTime({this, &DelayedTest::GetMusicTime});
    customTimer->Delay(1, {this, [] { LogTime("Custom time 1"); }});

    scaled.At(scaled.Now() + 0.1f, {this, [this] { Heavy(3); }});
}

void DelayedTest::OnDestroy() {
    // The custom timer sits on an object that this test had created, so it is removed along with
    // the test.
    if (customTimer)
        Engine::Destroy(customTimer->Owner());
}

// Alternates between two ways of queueing itself from inside its own action. The first run aims at
// the next whole second, the second at one second from now: run at 4.02 it asks for 5, and run at
// 5.01 it asks for 6.01.
void DelayedTest::SpawnDelay() {
    DelayedActionTime& scaled = DelayedAction::Time();
    LogTime(Engine::Format("SpawnDelay {0}", scaled.Now()));
    const bool wasOn = on;
    on = !on;
    scaled.At(wasOn ? scaled.Now() + 1 : std::trunc(scaled.Now()) + 1, {this, &DelayedTest::SpawnDelay});
}

// Called with 3, it adds three rounds 2.5 seconds apart, and the call with 0 queues Done.
void DelayedTest::Heavy(int left) {
    DelayedActionTime& scaled = DelayedAction::Time();
    if (left <= 0) {
        // After everything that is queued.
        scaled.At(scaled.LastTime(), {this, &DelayedTest::Done});
        return;
    }
    LogTime(Engine::Format("Heavy add random delays {0}", countMax));
    for (int i = 0; i < countMax; ++i)
        scaled.At(scaled.Now() + Engine::Random::Shared().Range(0.f, heavySpread), {this, &DelayedTest::Add});
    scaled.At(scaled.Now() + heavyRoundGap, {this, [this, left] { Heavy(left - 1); }});
}

// count runs over all rounds while countMax is the size of one, so three full rounds of 1000 log
// "Added 3000/1000".
void DelayedTest::Done() const {
    LogTime(Engine::Format("Added {0}/{1}", count, countMax));
}

} // namespace Vornhalt
