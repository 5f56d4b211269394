/*
 * Steps a chain of events and checks the order in which they begin, end and hand over. The events
 * append marks to one string and Pump adds a dot after each update, so one comparison shows what
 * happened in which step. The last test leaves the stepping to a runner inside the engine.
 */
#include "framework/chains/ChainReactionRunner.h"
#include "support/EngineTest.h"

namespace Vornhalt::ChainReactions {
namespace {

class Chain : public Testing::EngineTest {
public:
    /// Notes "<" when it begins and ">" when it ends.
    std::shared_ptr<ChainReactionEvent> Traced(Predicate isComplete = nullptr) {
        auto event = std::make_shared<ChainReactionEvent>();
        event->OnBegin = [this] { trace += "<"; };
        event->OnEnd = [this] { trace += ">"; };
        event->OnCheckComplete = std::move(isComplete);
        return event;
    }

    void Pump(int steps) {
        for (int i = 0; i < steps; ++i) {
            chain.Update();
            trace += ".";
        }
    }

    ChainReaction chain;
    std::string trace;
};

TEST_F(Chain, EndsAtMostOneEventInAStepAndItsClockStandsStillWithinAnUpdate) {
    chain.Add(Traced());
    chain.Add(std::make_shared<ChainReactionGroupEvent>(std::vector<std::shared_ptr<IChainReactionEvent>>{
        std::make_shared<ChainReactionDelayEvent>(1), Traced()}));
    chain.AddAction([this] { trace += "!"; });
    Pump(4);
    EXPECT_EQ(std::pair(chain.Size(), chain.Count()), std::pair(1, 2));
    RunFor(1.1);
    Pump(3);
    // Step two begins the group and ends its traced child, the delay holds the group through step
    // four, step five ends it and step six runs the action.
    EXPECT_EQ(trace, "<>.<>....!..");
}

TEST_F(Chain, MayBeClearedAndRefilledFromInsideItsRunningEvent) {
    // No ">" follows, because clearing drops the running event together with the one behind it.
    // The new action waits for the next update.
    chain.Add(Traced([this] {
        chain.Clear();
        chain.AddAction([this] { trace += "!"; });
        return true;
    }));
    chain.Add(Traced());
    Pump(3);
    EXPECT_EQ(trace, "<.!..");
}

TEST_F(Chain, AnEventThatFailsToBeginStaysCurrentAndIsNotBegunAgain) {
    const auto event = Traced();
    event->OnBegin = [] { throw std::runtime_error("Broken"); };
    chain.Add(event);
    EXPECT_THROW(chain.Update(), std::runtime_error);
    // The failed event is still current, so this update ends it without a second begin.
    Pump(1);
    EXPECT_EQ(trace, ">.");
}

TEST_F(Chain, ARunnerStepsANestedChainAndThenGoesAway) {
    chain.Add(Traced());
    chain.Add(Traced());
    const Ref<ChainReaction> outer = ChainReactionRunner::Create();
    outer->AddEnumerable(chain.GetEnumerator());
    Step(2);
    EXPECT_TRUE(outer && trace == "<><>") << trace;
    Step();
    EXPECT_FALSE(outer);
}

} // namespace
} // namespace Vornhalt::ChainReactions
