/*
 * Runs timelines on a small cutscene of two actors and checks which calls the actions get, in
 * which order, and where they leave the actors. DiaryAction writes its calls into a string that a
 * test takes and empties, so each check covers what came since the one before. SlideAction sets a
 * position straight from its time, which shows which action is in charge of an actor when several
 * could be.
 */
#include "engine/animation/timeline/Timeline.h"

#include "engine/animation/timeline/TimelineAction.h"
#include "engine/content/MethodCall.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

/// Writes down the calls that it gets, a run of updates as one.
class DiaryAction final : public TimelineAction {
public:
    void Describe(Fields& fields) override {
        TimelineAction::Describe(fields);
        fields.AddMethod("Number", this, &DiaryAction::Number);
    }

    void Trigger() override { Note("trigger "); }
    void UpdateTime(float) override { Note("update "); }
    void End() override { Note("end "); }
    void ReverseTrigger() override { Note("reverse-trigger "); }
    void ReverseEnd() override { Note("reverse-end "); }
    void SetTime(float time) override { Note(fmt::format("at-{} ", time)); }
    void Number(float number) { Note(fmt::format("{} ", number)); }

    std::string Take() { return std::exchange(diary, {}); }

private:
    // The number of updates depends on the frames, so repeated ones are folded into one. The space
    // that ends each entry is part of the comparison.
    void Note(std::string_view call) { diary += call == "update " && diary.ends_with(call) ? "" : call; }

    std::string diary;
};
ENGINE_REGISTER(DiaryAction);

class SlideAction final : public ActorAction {
public:
    void Describe(Fields& fields) override {
        ActorAction::Describe(fields);
        fields("from", from);
    }

private:
    void UpdateTime(SceneObject& actor, float time) override {
        actor.Transform().SetLocalPosition({from + time, 0, 0});
    }
    // A frame seldom falls exactly on the end, so both ends set their exact place: from + duration
    // going forwards, from going backwards.
    void End(SceneObject& actor) override { UpdateTime(actor, duration); }
    void ReverseEnd(SceneObject& actor) override { UpdateTime(actor, 0); }
    // What is recorded here is what a revert puts back, so it must cover everything that
    // UpdateTime writes.
    void CacheState(SceneObject& actor, RevertLog& log) override { log.Record(actor, "Transform.position"); }

    float from = 0;
};
ENGINE_REGISTER(SlideAction);

class TimelineTest : public Testing::EngineTest, public Tracked {
public:
    void Load(std::string_view actions) {
        const Ref<SceneObject> root = LoadObjects(fmt::format(
            R"(<Object name="Cutscene"><Timeline/>{}<Object name="A" position="-1 0 0"/><Object name="B"/></Object>)",
            actions));
        timeline = root->GetComponent<Timeline>();
        diary = root->GetComponent<DiaryAction>();
        timeline->finished.Add(this, [this] { ++finishes; });
    }

    float X(std::string_view actor) const { return timeline->Transform().Find(actor)->LocalPosition().x; }

    Ref<Timeline> timeline;
    Ref<DiaryAction> diary;
    int finishes = 0;
};

TEST_F(TimelineTest, PlaysPausesAndFinishesInBothDirections) {
    Load(R"xml(<DiaryAction start="0.5" duration="0.5"/><CallAction start="2" call=".:Number(7)"/>)xml");
    EXPECT_EQ(timeline->Duration(), 2);
    timeline->Play();
    RunFor(0.75);
    EXPECT_EQ(diary->Take(), "trigger update ");
    timeline->Pause();
    RunFor(5);
    EXPECT_EQ(diary->Take(), "");
    timeline->Play();
    RunFor(1.5);
    // The call at 2 s has no length and lies at the very end, and it must still come before the
    // timeline finishes.
    EXPECT_EQ(diary->Take(), "update end 7 ");
    EXPECT_FALSE(timeline->IsPlaying());

    timeline->speed = -1;
    timeline->Play();
    RunFor(2.1);
    // Played backwards, the call of Number stays out: no 7 is written.
    EXPECT_EQ(diary->Take(), "reverse-trigger update reverse-end ");
    EXPECT_EQ(finishes, 2);
}

TEST_F(TimelineTest, SkippingEndsActionsWithoutTriggeringThem) {
    Load(R"xml(<DiaryAction duration="1"/><CallAction start="2" call=".:Number(7)"/>)xml");
    timeline->Skip();
    // The first action gets its end without a trigger, and the call at 2 s, which is all trigger,
    // is left out. Skipping still counts as finishing.
    EXPECT_EQ(diary->Take(), "end ");
    EXPECT_EQ(finishes, 1);

    timeline->Owner().SetActive(false);
    timeline->SetRunningTime(0);
    // Playing an inactive timeline is remembered: nothing runs in the step below, and the trigger
    // comes after the object is active again. The "at-0" stems from setting the time.
    timeline->Play();
    Step();
    timeline->Owner().SetActive(true);
    Step();
    EXPECT_EQ(diary->Take(), "at-0 trigger update ");
}

TEST_F(TimelineTest, ScrubbingGivesEachValueToTheActionInCharge) {
    Load(R"(<SlideAction actors="A, B" start="3" duration="1" from="20"/>
            <SlideAction actors="A" start="1" duration="1" from="10" runtimeRevertMode="Revert"/>)");
    // The later action is listed first, so the order in the XML must not decide. Before 1 s the
    // first action to come gives its start, 10; at 2.5 s, between the two, the one that has ended
    // holds 10 + 1 = 11; at 9 s the last one holds 20 + 1 = 21.
    const struct { float time, x; } cases[] = {{0, 10}, {3.5f, 20.5f}, {2.5f, 11}, {1.5f, 10.5f}, {9, 21}};
    for (const auto& [time, x] : cases) {
        timeline->SetRunningTime(time);
        EXPECT_EQ(X("A"), x) << time;
    }
    timeline->Stop();
    // One of A's actions reverts, which takes A back to the -1 of the XML. B is moved just by the
    // action that does not revert, so it stays.
    EXPECT_EQ(X("A"), -1);
    EXPECT_EQ(X("B"), 21);
    EXPECT_EQ(finishes, 0);
}

TEST_F(TimelineTest, LoopsUntilAnActionStopsIt) {
    Load(R"(<CallAction call=".:Stop" enabled="false"/><DiaryAction duration="1"/>)");
    timeline->loop = true;
    timeline->Play();
    RunFor(1.5);
    EXPECT_EQ(diary->Take(), "trigger update end trigger update ");
    // This finds the first action on the object, the CallAction. It now stops the timeline before
    // the diary, which comes second, gets another update.
    timeline->Owner().GetComponent<TimelineAction>()->SetEnabled(true);
    Step(2);
    EXPECT_EQ(diary->Take(), "");
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(finishes, 0);
}

TEST_F(TimelineTest, AnActionCanSendANumberByName) {
    Load("<DiaryAction/>");
    EXPECT_TRUE(CallMethod(diary->Owner(), "Number", 0.1f));
    EXPECT_FALSE(CallMethod(diary->Owner(), "Unheard", 1.f));
    // The number stays a float on its way: widened to double it would be written with the digits
    // of its rounding error.
    EXPECT_EQ(diary->Take(), "0.1 ");
}

} // namespace
