/*
 * Drives the application state machine through a real runner inside the test engine: states
 * preload modules, scenes and resources, a loading state covers the wait, and the next state then
 * begins. The fixture writes small content files, sets the start state and starts the runner. A
 * test then hands a preload routine to a state that counts its calls, steps the engine until that
 * state is current, and compares frame numbers, logs and references. Further tests send focus,
 * mouse, key and network changes through the fake host and look at what the framework makes of
 * them.
 */
#include "engine/host/Application.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "engine/ui/controls/Button.h"
#include "framework/application/ApplicationLoadState.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/ApplicationSession.h"
#include "support/EngineTest.h"

namespace Vornhalt::Applications {
namespace {

using testing::ElementsAre;

struct GardenModule final : Modules::ApplicationModule {};
ENGINE_REGISTER(GardenModule);

// Writes one bracket for the way in and one for the way out, so "()" means a single complete
// showing, and a second one would read "()()".
struct Curtain final : Engine::Component, ILoadingView {
    void TransitionIn() override { trace += "("; }
    void TransitionOutDirectly() override { trace += ")"; }
    std::string trace;
};

/// A state that preloads what a test tells it to, and counts.
struct Visit final : ApplicationState {
    using ApplicationState::LoadOrGetModule;
    using ApplicationState::LoadOrGetResource;
    using ApplicationState::UnloadModule;

    // Counts before it chooses, so a preload that fails or ends at once is counted too. An empty
    // function means the garden is loaded.
    Routine PreloadRoutine() override {
        ++preloads;
        return preload ? preload(*this) : LoadGarden();
    }
    Routine LoadGarden() {
        co_yield LoadOrGetModule(module);
        // The callback keeps a pointer to this state, so the state has to outlive the load.
        co_yield LoadOrGetScene<SceneRoot>(
            "Pond", true, [this](Ref<SceneRoot> root) { pond = root; }, &progress);
    }
    void Begin() override {
        beganIn = Engine::Time::Frame();
        onBegin();
    }
    void OnApplicationPaused(bool) override { ++pauses; }

    std::function<Routine(Visit&)> preload;
    Action onBegin;
    Ref<GardenModule> module;
    Ref<SceneRoot> pond;
    Callback<float()> progress;
    int preloads = 0;
    int pauses = 0;
    // Stays at -1 until Begin runs, so a state that never began can't be taken for one that began
    // in frame 0.
    int beganIn = -1;
};

class Runner : public Testing::EngineTest {
public:
    // The order matters: the content and the hooks have to be there before the runner is loaded,
    // and Machine() goes through the current runner, so the loading state can be replaced only
    // after that.
    Runner() {
        WriteContent("resources/GardenModule.xml", R"(<GardenModule scenesToLoad="Lawn"/>)");
        for (const char* name : {"Lawn", "Pond"})
            WriteContent(fmt::format("scenes/{}.xml", name),
                         fmt::format(R"(<Scene><Object name="{}"><SceneRoot/></Object></Scene>)", name));
        ApplicationHooks::Current() = {.newStartState = [] { return std::make_shared<ApplicationState>(); }};
        LoadObjects("<Object><ApplicationRunner/></Object>");
        Step();
        Machine().CreateLoadState = [this] { return std::make_shared<ApplicationLoadState>(curtain); };
    }

    static ApplicationStateMachine& Machine() { return ApplicationRunner::Current()->asm_; }

    // Waits by stepping the engine, so frames may pass in here. A state whose preload needs no
    // waiting is current at once. An exception from the preload leaves through this call.
    std::shared_ptr<Visit> Enter(std::function<Routine(Visit&)> preload = nullptr) {
        auto visit = std::make_shared<Visit>();
        visit->preload = std::move(preload);
        Machine().CurrentState()->ChangeState(visit);
        EXPECT_TRUE(RunUntil([&] { return Machine().CurrentState() == visit; }));
        return visit;
    }

    Ref<Curtain> curtain = Add<Curtain>();
};

TEST_F(Runner, LoadsAModuleAndASceneBehindALoadingStateAndFindsThemCachedTheSecondTime) {
    const auto first = Enter();
    EXPECT_EQ(curtain->trace, "()");
    EXPECT_EQ(first->module->GetSceneRoot<SceneRoot>()->Name(), "Lawn");
    EXPECT_EQ(first->pond->Name(), "Pond");
    EXPECT_EQ(first->progress(), 1);

    const auto second = Enter();
    // Equal frame numbers prove that the second change took no frame at all: everything came from
    // the cache, and the curtain stayed away.
    EXPECT_EQ(second->beganIn, first->beganIn);
    EXPECT_EQ(std::pair(second->module, second->pond), std::pair(first->module, first->pond));
    EXPECT_EQ(curtain->trace, "()");

    // The first state really loaded, so coming back to it doesn't run its preload again and its
    // count stays 1. The second found everything cached, which isn't remembered, so its preload
    // runs once more and its count becomes 2.
    Machine().ChangeState(first);
    Machine().ChangeState(second);
    EXPECT_EQ(std::pair(first->preloads, second->preloads), std::pair(1, 2))
        << "only a real load is remembered";
}

TEST_F(Runner, AnUnloadedModuleGetsItsScenesAnew) {
    const auto first = Enter();
    // This reference doesn't keep the scene root alive. It turns false once the unload has
    // destroyed the root, while the module itself stays the same object.
    const Ref<SceneRoot> lawn = first->module->sceneRoots.at(0);
    Enter([](Visit& visit) { return visit.UnloadModule<GardenModule>(); });
    const auto again = Enter();
    EXPECT_FALSE(lawn);
    EXPECT_EQ(again->module, first->module);
    EXPECT_EQ(again->module->GetSceneRoot<SceneRoot>()->Owner().Scene(), Engine::Scenes::Find("Lawn"));
}

TEST_F(Runner, AFailedLoadIsReportedAndTheStateBeginsAllTheSame) {
    // Takes any argument, so it serves for the module and for the resource, and fails the test if
    // a failed load still delivers something.
    const auto unwanted = [](auto) { ADD_FAILURE(); };
    Enter([&](Visit& visit) { return visit.LoadOrGetModule<GardenModule>("Weeds", unwanted); });
    Enter([&](Visit& visit) { return visit.LoadOrGetResource<GardenModule>("BuildData", unwanted); });
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error),
                ElementsAre("Load Failed [ResourceLoader Weeds]",
                            "Load Failed LoadOperation ApplicationModuleLoader",
                            "## AWKWARD BuildData (BuildData)", "Load Failed [ResourceLoader BuildData]"));
}

Routine AskForLoadingState(Visit&) {
    co_yield LoadOperationMessage::DO_PRELOAD_STATE;
}

TEST_F(Runner, HandsOverTwoUpdatesAfterThePreloadEnds) {
    // Has to be read before Enter, which steps the engine. If it is 10, the state must begin in
    // frame 13.
    const int start = Engine::Time::Frame();
    EXPECT_EQ(Enter(AskForLoadingState)->beganIn, start + 3);
}

// The routine yields a wait without first asking for the loading state. The error reaches the
// caller, and the machine keeps the state it had.
TEST_F(Runner, APreloadThatWaitsForTimeWithoutALoadingStateFails) {
    const auto before = Machine().CurrentState();
    EXPECT_THAT([&] { Enter([](Visit&) { return Engine::WaitForSeconds(1); }); },
                testing::ThrowsMessage<std::runtime_error>("Infinite Load Error"));
    EXPECT_EQ(Machine().CurrentState(), before);
}

TEST_F(Runner, AStateThatLeavesFromItsOwnBeginLivesToTheEndOfTheUpdate) {
    const auto last = std::make_shared<ApplicationState>();
    auto passing = std::make_shared<Visit>();
    // Watches without owning. Since the pointer is moved into the machine below, nothing in the
    // test keeps the state alive.
    const Ref<Visit> watched = *passing;
    // An empty routine has nothing to wait for, so the whole change, including the one made from
    // Begin, is over when ChangeState returns.
    passing->preload = [](Visit&) { return Routine(); };
    passing->onBegin = [&] { watched->ChangeState(last); };
    Machine().ChangeState(std::move(passing));
    EXPECT_EQ(Machine().CurrentState(), last);
    // The state is still alive here although it has been replaced, because its own Begin was
    // running when it left. The next step lets it go.
    EXPECT_TRUE(watched);
    Step();
    EXPECT_FALSE(watched);
}

/// Leaves most of 40 MB of small blocks free, with a few kept among them, and tells what is resident then.
Routine LoadAndLeaveHoles(std::vector<std::unique_ptr<char[]>>& kept, std::int64_t& resident) {
    constexpr int blockBytes = 400;
    std::vector<std::unique_ptr<char[]>> made;
    for (int i = 0; i < 100'000; ++i) {
        made.push_back(std::make_unique<char[]>(blockBytes));
        made.back()[blockBytes - 1] = 1;
    }
    // Keeps one block in 64, which is 1,563 of them or about 0.6 MB. They lie scattered among the
    // free ones, so the heap can't shrink just by cutting off its end.
    for (std::size_t i = 0; i < made.size(); i += 64)
        kept.push_back(std::move(made[i]));
    made.clear();
    // Measured after the blocks are freed, so a later drop comes from handing memory back and not
    // from freeing it.
    resident = Engine::Memory::Resident();
    co_yield LoadOperationMessage::DO_PRELOAD_STATE;
}

TEST_F(Runner, WhatALoadLeftFreeIsHandedBackWhenItsStateBegins) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The address sanitizer keeps freed blocks for a while, by its own allocator";
#endif
    std::vector<std::unique_ptr<char[]>> kept;
    std::int64_t resident = 0;
    // The routine holds references to both locals, so they must outlive it. The kept blocks also
    // have to stay until the measurement below.
    Enter([&](Visit&) { return LoadAndLeaveHoles(kept, resident); });
    // Asks for about half of the 40 MB, which leaves room for whatever else the process takes
    // meanwhile.
    EXPECT_LT(Engine::Memory::Resident(), resident - 20 * 1024 * 1024);
}

TEST_F(Runner, ALoadingStateGivenNothingToLoadWaits) {
    ApplicationLoadState idle;
    EXPECT_NO_THROW(idle.Update());
}

TEST_F(Runner, TellsOnlyAStateThatPausesOfALossOfFocus) {
    const auto visit = Enter();
    // The count is never reset, so false has to come first. The flag passed to the state is
    // ignored, so 1 means a single call for the loss and the return together.
    for (const bool pauses : {false, true}) {
        ApplicationHooks::Current().pausesOnFocusLoss = [pauses](ApplicationState&) { return pauses; };
        host.Send(Engine::FocusEvent{false});
        host.Send(Engine::FocusEvent{true});
        Step();
        EXPECT_EQ(visit->pauses, pauses ? 1 : 0);
    }
}

TEST_F(Runner, TheCursorAndItsHighlightShowOnlyWhileTheMouseIsInUse) {
    const auto button =
        LoadObjects(R"(<Object><Canvas/><Object><Rect size="200 100"/><Image/><Button/></Object></Object>
                                       <Object><EventSystem/></Object>)")
            ->GetComponentInChildren<Engine::Button>();
    host.Send(Engine::MouseMoveEvent{{640, 360}});
    Step(2);
    EXPECT_TRUE(Engine::Screen::IsCursorVisible());
    EXPECT_EQ(button->State(), Engine::SelectionState::Highlighted);
    host.Send(Engine::KeyEvent{static_cast<int>(Engine::Key::F1), true});
    Step(2);
    EXPECT_FALSE(Engine::Screen::IsCursorVisible());
    EXPECT_EQ(button->State(), Engine::SelectionState::Normal);
}

TEST_F(Runner, ThePlatformLayerAnnouncesEachChangeOfTheRealOrTheFakedNetwork) {
    std::vector<bool> changes;
    ApplicationSession::Current().GameSystem().OnNetworkStateChanged.Add(
        [&](bool isUp) { changes.push_back(isUp); });
    const auto tap = [this](Engine::Key key) {
        for (const bool isDown : {true, false})
            host.Send(Engine::KeyEvent{static_cast<int>(key), isDown});
        Step(3);
    };
    // The host stays offline from here on, so the true that follows F4 can come only from the
    // faked network, and F5 brings false again.
    host.isOnline = false;
    Step(3);
    tap(Engine::Key::F4);
    tap(Engine::Key::F5);
    EXPECT_THAT(changes, ElementsAre(false, true, false));
}

} // namespace
} // namespace Vornhalt::Applications
