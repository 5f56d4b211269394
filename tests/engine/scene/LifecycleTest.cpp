/*
 * Checks the order in which objects are created, enabled, started, updated and destroyed, and what
 * references to them do afterwards. A Probe notes each callback under the name of its object, and
 * TakeNotes returns the notes since the last call as one line of text. A test can also hang code
 * on a callback through the probe's on map, to change the scene from inside it. The later tests
 * cover exceptions, the scheduler, routines and the loading of scenes.
 */
#include "engine/content/Asset.h"
#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;

// The scenes in these tests name Probe as an XML element, so the class has to be known by its
// name.
ENGINE_REGISTER(Probe);

class Lifecycle : public Testing::EngineTest {
public:
    static Ref<Probe> Find(std::string_view name) {
        // Inactive objects are searched too, since tests look for probes that they have switched
        // off. The first match in the order of the roots wins, and null means that there is none.
        for (const Ref<SceneObject>& root : Scenes::AllRoots())
            for (const Ref<Probe>& probe : root->GetComponentsInChildren<Probe>(Inactive::Include))
                if (probe->Name() == name)
                    return probe;
        return nullptr;
    }

    /// A with its child B, then C: started, with the notes so far dropped.
    void LoadFamily() {
        LoadObjects(R"(<Object name="A"><Probe/><Object name="B"><Probe/></Object></Object>
                       <Object name="C"><Probe/></Object>)");
        Step();
        Probe::TakeNotes();
    }
};

TEST_F(Lifecycle, CreatesAWholeSceneThenEnablesItAndStartsItBeforeItsFirstUpdate) {
    LoadObjects(R"(<Object name="A"><Probe/><Object name="Off" active="false"><Probe/></Object></Object>
                   <Object name="B"><Probe enabled="false"/></Object>
                   <Object name="C"><Probe/></Object>)");
    // All are created before the first is enabled. B is disabled but its object is active, so it
    // is created and not enabled; Off lies in an inactive object and is not even created.
    EXPECT_EQ(Probe::TakeNotes(), "A.create B.create C.create A.enable C.enable");
    Step();
    EXPECT_EQ(Probe::TakeNotes(), "A.start C.start A.update C.update A.late C.late");

    // The order of -1 puts B before A and C in both update and late. Enabled for the first time,
    // it starts in the next step, whereas A, switched off and on, is not started again. The loss
    // of focus reaches them before B has started.
    Find("B")->order = -1;
    Find("B")->SetEnabled(true);
    Find("A")->Owner().SetActive(false);
    Find("A")->Owner().SetActive(true);
    host.Send(FocusEvent{false});
    Step();
    EXPECT_EQ(Probe::TakeNotes(), "B.enable A.disable A.enable A.blur B.blur C.blur B.start "
                                  "B.update A.update C.update B.late A.late C.late");

    DestroyImmediate(Find("A")->Owner());
    EXPECT_EQ(Probe::TakeNotes(), "A.disable A.destroy") << "Off was never created";
}

TEST_F(Lifecycle, AnythingMayBeChangedFromInsideACallback) {
    // Gives the whole object of a probe. Destroying that takes its children along, while
    // destroying the probe alone does not.
    const auto object = [](const char* name) { return Ref(Find(name)->Owner()); };
    // B is a child of A. Destroy waits until after the late updates, and a second call for the
    // same object adds nothing. DestroyImmediate acts at once, so B misses its update. N, added
    // during the updates, starts and gets a late update in the same step, but no update. When B's
    // destruction destroys its parent, B is not called twice. When A is switched on again from its
    // own disable, B's turn has not come, so B notes neither change.
    const struct {
        std::function<void()> inUpdateOfA;
        const char* notes;
    } cases[] = {
        {[&] { Destroy(object("A")), Destroy(object("A")), Destroy(object("B")); },
         "A.update B.update C.update A.late B.late C.late A.disable B.disable A.destroy B.destroy"},
        {[&] { DestroyImmediate(object("A")); },
         "A.update A.disable B.disable A.destroy B.destroy C.update C.late"},
        {[&] { DestroyImmediate(Find("A")); },
         "A.update A.disable A.destroy B.update C.update B.late C.late"},
        {[&] { object("B")->SetActive(false); }, "A.update B.disable C.update A.late C.late"},
        {[&] { Add<Probe>("N"); },
         "A.update N.create N.enable B.update C.update N.start A.late B.late C.late N.late"},
        {[&] {
             Find("B")->on["destroy"] = [&] { DestroyImmediate(object("A")); };
             DestroyImmediate(object("B"));
         },
         "A.update B.disable B.destroy A.disable A.destroy C.update C.late"},
        {[&] {
             Find("A")->on["disable"] = [&] { object("A")->SetActive(true); };
             object("A")->SetActive(false);
             // Without this the next disabling of A would switch it on again.
             Find("A")->on.clear();
         },
         "A.update A.disable A.enable B.update C.update A.late B.late C.late"},
    };
    for (const auto& [inUpdateOfA, notes] : cases) {
        // Each case changes or destroys the family, so each begins with a new runtime.
        Restart();
        LoadFamily();
        Find("A")->on["update"] = inUpdateOfA;
        Step();
        EXPECT_EQ(Probe::TakeNotes(), notes);
    }
}

TEST_F(Lifecycle, AReferenceToADestroyedObjectTestsFalseAndThrowsEvenWhenItsSlotIsReused) {
    struct Swatch final : Asset {};
    const int objectCount = LiveObjectCount();
    const Ref<Probe> probe = Add<Probe>();
    // The asset belongs to the probe and has to go with it, which the count of live objects
    // confirms below.
    const Ref<Swatch> owned = CreateAsset<Swatch>(*probe);
    Destroy(probe->Owner());
    // Destroy takes effect during the next Step, so until then the reference is still good.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(LiveObjectCount(), objectCount);

    // The new probe may take the slot that has just become free. The old references must not take
    // it for their own object.
    Add<Probe>();
    EXPECT_FALSE(probe || owned);
    EXPECT_THAT([&] { probe->Name(); }, testing::ThrowsMessage<NullReference>("Used a destroyed Probe"));
}

TEST_F(Lifecycle, AReferenceThroughAnInterfaceFindsItsObjectUntilTheObjectIsDestroyed) {
    struct Shape {
        virtual ~Shape() = default;
        virtual int Corners() const = 0;
    };
    struct Colour {
        virtual ~Colour() = default;
    };
    struct Square final : Component, Shape {
        int Corners() const override { return 4; }
    };
    // Colour comes before Shape here, so Shape lies at another offset than in Square. A cast that
    // ignored this would call the wrong function or return a wrong pointer.
    struct Circle final : Component, Colour, Shape {
        int Corners() const override { return 0; }
    };
    const Ref<Square> square = Add<Square>();
    const Ref<Circle> circle = Add<Circle>();
    // Each class is asked twice, so that the second answer is the one remembered for its class.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Ref<Component>(square).As<Shape>()->Corners(), 4);
        EXPECT_EQ(Ref<Component>(circle).As<Shape>()->Corners(), 0);
        EXPECT_FALSE(Ref<Component>(square).As<Colour>());
        EXPECT_TRUE(Ref<Component>(circle).As<Colour>());
        EXPECT_EQ(square->Owner().GetComponent<Shape>().Get(), static_cast<Shape*>(square.Get()));
    }

    const Ref<Shape> shape = circle.As<Shape>();
    // This conversion to the interface is implicit, unlike As above, and has to give an equal
    // reference.
    const Ref<Shape> widened = Ref<Circle>(circle);
    EXPECT_EQ(shape, widened);
    EXPECT_EQ(widened->Corners(), 0);
    Destroy(circle->Owner());
    Step();
    Add<Circle>();
    EXPECT_FALSE(shape || widened);
    // Get returns null for a destroyed object, while the arrow throws.
    EXPECT_EQ(widened.Get(), nullptr);
    EXPECT_THAT([&] { shape->Corners(); }, testing::Throws<NullReference>());
}

// The answers are kept by the runtime, so that each starts without those of the one before.
TEST_F(Lifecycle, WhetherAClassOfObjectIsAnotherIsAskedOnceARuntime) {
    // Static, so that isOne can count without capturing anything.
    static int asked = 0;
    const auto isOne = [](const Tracked&) {
        ++asked;
        return true;
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(IsOfClass(*Add<Probe>(), typeid(Component), isOne));
        // Another object of the same class gets the remembered answer, so isOne runs once a round.
        // Restart forgets it, and the next round asks again.
        EXPECT_TRUE(IsOfClass(*Add<Probe>(), typeid(Component), isOne));
        EXPECT_EQ(asked, round + 1);
        Restart();
    }
}

TEST_F(Lifecycle, AnExceptionEndsOneCallbackAndIsCounted) {
    LoadFamily();
    Find("A")->on["update"] = [] { throw std::runtime_error("Broken"); };
    Step();
    // The exception ends A's update alone: the others still get theirs, and A its late update.
    EXPECT_EQ(Probe::TakeNotes(), "A.update B.update C.update A.late B.late C.late");
    EXPECT_EQ(Log::Count(Log::Level::Exception), 1);
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("Broken (in OnUpdate of A (Probe))"));
}

TEST_F(Lifecycle, OnlyClassesThatOverrideATickAreVisited) {
    // Counted first, as other objects may already take updates. The three probes then add 3
    // however many updates run, so this is the number visited in an update and not a running
    // total.
    const int updating = Global<Scheduler>().VisitCount(Tick::Update);
    LoadFamily();
    RunFor(0.1);
    EXPECT_EQ(Global<Scheduler>().VisitCount(Tick::Update), updating + 3);
    EXPECT_EQ(Global<Scheduler>().VisitCount(Tick::FixedUpdate), 0);
}

Routine Count(int* steps, Action atEachStep = nullptr) {
    for (;;) {
        // Counting comes before the first wait, so StartRoutine already brings the counter to 1.
        ++*steps;
        atEachStep();
        co_yield nextStep;
    }
}

TEST_F(Lifecycle, ARoutineStepsAtOnceThenOnceAnUpdateUntilItIsStoppedOrItsObjectDeactivated) {
    const Ref<Probe> probe = Add<Probe>();
    int stopped = 0, selfStopping = 0, late = 0, kept = 0;
    RoutineHandle handle = probe->StartRoutine(Count(&stopped));
    const Ref<Probe> other = Add<Probe>();
    other->StartRoutine(Count(&selfStopping, [&] {
        if (selfStopping == 2)
            other->StopAllRoutines();
    }));
    probe->StartRoutine(Count(&kept));
    // Started during the first Step, this one counts 1 there and is not stepped a second time in
    // the same update. The next two steps bring it to 3.
    probe->on["start"] = [&] { probe->StartRoutine(Count(&late)); };
    Step();
    handle.Stop();
    // Disabling the component does not stop its routines, so kept goes on from 2 to 4.
    // Deactivating the object below ends them for good, and activating it again does not resume
    // them.
    probe->SetEnabled(false);
    Step(2);
    probe->Owner().SetActive(false);
    probe->Owner().SetActive(true);
    Step();
    EXPECT_THAT((std::array{stopped, selfStopping, late, kept}), ElementsAre(2, 2, 3, 4));
}

TEST_F(Lifecycle, ScenesLoadOverUpdatesAndReplaceAllButWhatIsKept) {
    LoadFamily();
    WriteContent("scenes/Next.xml", R"(<Scene><Object name="N"><Probe/></Object></Scene>)");
    // B is a child of A, which is replaced, and yet it has to survive on its own.
    Scenes::KeepAcrossLoads(Find("B")->Owner());
    // A load that fails still ends, with isDone set and no scene, and must not hold up the one
    // queued after it.
    const auto missing = Scenes::LoadAsync("Missing", LoadMode::Replace);
    const auto next = Scenes::LoadAsync("Next", LoadMode::Replace);
    EXPECT_FALSE(next->isDone);
    ASSERT_TRUE(RunUntil([&] { return next->isDone; }));

    EXPECT_TRUE(missing->isDone && !missing->scene);
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre(HasSubstr("scenes/Missing.xml")));
    EXPECT_THAT(FindAll<Probe>(), ElementsAre(Find("B"), Find("N")));
    const Ref<SceneObject> added = SceneObject::Create("Added");
    // After the replacement new objects go into the loaded scene, and so they vanish with it when
    // it is unloaded.
    EXPECT_EQ(added->Scene(), next->scene);

    Scenes::UnloadAsync("Next");
    Step();
    EXPECT_FALSE(added || Find("N") || next->scene);
}

} // namespace
} // namespace Engine
