/*
 * Checks who hears a signal and in what order. The fixture writes and loads a signal named Go, and
 * listeners add letters to a shared trace, so one string records both the calls and their order.
 * The last test turns to value changes, where the signal merely serves as the sender.
 */
#include "framework/signals/DataChange.h"
#include "framework/signals/SignalMapper.h"
#include "framework/signals/SignalReciever.h"
#include "support/EngineTest.h"

namespace Vornhalt::Signals {
namespace {

struct CountingReceiver final : SignalReciever<SignalObject> {
    void OnSignal(SignalObject&) override { ++answers; }

    int answers = 0;
};
ENGINE_REGISTER(CountingReceiver);

class SignalAssets : public Testing::EngineTest {
protected:
    SignalAssets() {
        WriteContent("Go.xml", "<SignalObject/>");
        signal = Engine::Assets::Load<SignalObject>("Go");
    }

    SignalObject::Listener Note(char letter) {
        return [this, letter](SignalObject&) { trace += letter; };
    }

    Ref<SignalObject> signal;
    std::string trace;
};

TEST_F(SignalAssets, GroupsAreCalledInOrderAndReplacedWhole) {
    const SignalObject::Listener twice = Note('b');
    signal->AddListener(Note('a'), "A");
    for (const auto& listener : {twice, Note('c'), twice})
        signal->AddListener(listener);
    signal->SetListener(Note('d'), "A");
    // The default group holds b, c, b and loses its last b. The full call then gives bcd, group A
    // alone gives one more d, and the unknown group gives nothing.
    signal->RemoveListener(twice, SignalObject::DEFAULT_GROUP);
    signal->Invoke();
    signal->Invoke("A");
    signal->Invoke("none");
    EXPECT_EQ(trace, "bcdd");
}

TEST_F(SignalAssets, ListenerMayRefillTheGroupsDuringTheBroadcast) {
    SignalMapper mapper(PRDatabase{{signal}});
    mapper.MapSignal("Go", [&](SignalObject&) {
        // Empties the signal while it is calling this very listener. The n mapped next must wait
        // for the following call, and x goes too, although it was not added through the mapper.
        mapper.ClearListeners();
        mapper.MapSignal("Go", Note('n'));
    });
    signal->AddListener(Note('x'), "other");
    signal->Invoke();
    EXPECT_EQ(trace, "");
    signal->Invoke();
    EXPECT_EQ(trace, "n");

    mapper.MapSignal("Stop", Note('s'));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::ElementsAre("Signal not found Stop"));
}

TEST_F(SignalAssets, ReceiverAnswersLateUnlessAnotherSignalComes) {
    const auto receiver = LoadObjects(R"(<Object><CountingReceiver signal="Go" signalDelay="0.5"/></Object>)")
                              ->GetComponent<CountingReceiver>();
    receiver->ApplyAllContexts();
    signal->Invoke();
    RunFor(0.4);
    EXPECT_EQ(receiver->answers, 0);
    // Comes at 0.4 s, within the delay of the first signal. One answer by 0.8 s and two by 1.0 s
    // show that neither signal swallows the other.
    signal->Invoke();
    RunFor(0.4);
    EXPECT_EQ(receiver->answers, 1);
    RunFor(0.2);
    EXPECT_EQ(receiver->answers, 2);
}

TEST_F(SignalAssets, OnlyTheComparingFormSkipsAnEqualValue) {
    using DataModel::DataChangeExtensions::ChangeAndNotify;
    DataModel::DataChangeEventHandler changed;
    changed.Add(
        [this](Ref<Engine::Tracked>, const DataModel::DataChangeEventArgs& args) { trace += args.DataName; });
    int field = 1;
    EXPECT_FALSE(ChangeAndNotify(changed, field, 1, {signal, "a"}));
    EXPECT_TRUE(ChangeAndNotify(changed, field, 2, {signal, "b"}));
    // A null sender still reports a change, but c never reaches the trace.
    EXPECT_TRUE(ChangeAndNotify(changed, field, 3, {nullptr, "c"}));
    EXPECT_TRUE(ChangeAndNotify(changed, signal, field, 3, "d"));
    EXPECT_EQ(trace, "bd");
}

} // namespace
} // namespace Vornhalt::Signals
