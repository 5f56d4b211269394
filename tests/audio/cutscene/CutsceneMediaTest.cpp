/*
 * Checks what a cutscene shows and how it ends: subtitles against a given time, the video target's
 * shape and playback, and the hold that skips. Scenes are built from markup, driven by updates,
 * and read back through their components. Ends are counted through callbacks, so a test can tell
 * an end that came once from one that came early or again. The skip test sends real key and finger
 * events to the host and watches the meter fill.
 */
#include "audio/cutscene/CutsceneModule.h"
#include "audio/cutscene/CutsceneRoot.h"
#include "audio/cutscene/FMVDefinition.h"
#include "audio/cutscene/SubtitlesManager.h"
#include "audio/cutscene/VideoPlaybackController.h"
#include "engine/content/Assets.h"
#include "engine/content/TextAsset.h"
#include "engine/media/VideoFile.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/AudioTest.h"
#include "support/MenuTest.h"

namespace Vornhalt {
namespace {

using CutsceneMedia = Testing::AudioTest;
using CutsceneSkip = Testing::MenuTest;

TEST_F(CutsceneMedia, ASubtitleShowsStrictlyAfterItsStartAndGoesInTheFirstUpdateAfterItsEnd) {
    WriteContent("subs.srt", "1\n00:00:01,000 --> 00:00:02,000\nOne\n\n"
                             "2\n00:00:02,400 --> 00:00:03,000\nTwo\nlines\n");
    // Two labels are named, and both must carry the same text at every time tested.
    const auto root = LoadObjects(R"(<Object name="Subtitles"><Rect/>
        <SubtitlesManager labels="Text, Copy"/>
        <Object name="Image"><Rect/><Image/></Object>
        <Object name="Text"><Rect/><Text/></Object><Object name="Copy"><Rect/><Text/></Object></Object>)");
    SubtitlesManager& subtitles = *root->GetComponent<SubtitlesManager>();
    subtitles.LoadSubtitles({"film", Engine::Assets::Load<Engine::TextAsset>("subs")});
    const Ref<Engine::Image> background =
        root->Transform().Find("Image")->Owner().GetComponent<Engine::Image>();

    // A subtitle shows while start < time <= end, in milliseconds. The first, from 1000 to 2000,
    // is absent at 1000, there at 1001, still there at 2000 and gone at 2001.
    const struct {
        long time;
        std::string shown;
    } cases[] = {{1000, ""}, {1001, "One"},        {2000, "One"}, {2001, ""},
                 {2400, ""}, {2401, "Two\nlines"}, {3001, ""},    {9000, ""}};
    for (const auto& [time, shown] : cases) {
        subtitles.UpdateAndDisplaySubtitles(time);
        for (const Ref<Engine::Text>& label : subtitles.labels)
            EXPECT_EQ(label->String(), shown) << time;
        // The background goes with the text, so no empty box stays on screen between subtitles.
        EXPECT_EQ(background->IsEnabled(), !shown.empty()) << time;
    }

    subtitles.LoadSubtitles({"film", nullptr});
    // This time falls within the first film's "One", so text left over from the earlier load would
    // show here.
    subtitles.UpdateAndDisplaySubtitles(1500);
    EXPECT_EQ(subtitles.labels.front()->String(), "") << "a video without subtitles shows none";
}

TEST_F(CutsceneMedia, TheVideoTargetKeepsItsShapeOnEveryScreenAndPlaysAVideo) {
    const auto load = [this] {
        return LoadObjects(R"(<Object name="Player"><Camera/>
            <VideoPlaybackController targetRenderObject="Target"/>
            <Object name="Target" active="false"><MeshFilter mesh="Cutscenes/Target#Quad"/><MeshRenderer/></Object>
            </Object>)");
    };
    // The target keeps 16:9. On 1024x768 the width is the limit: 1.3333 wide and 1.3333 * 9 / 16 =
    // 0.75 high. On 2520x1080 the height is the limit: it stays 1 and the width is 16 / 9 =
    // 1.7778.
    const struct {
        glm::ivec2 screen;
        glm::vec3 scale;
    } cases[] = {{{1024, 768}, {1.3333333f, 1, 0.75f}}, {{2520, 1080}, {1.7777778f, 1, 1}}};
    Ref<Engine::SceneObject> player;
    for (const auto& [screen, scale] : cases) {
        // The size is set before the scene is loaded, so each player meets its screen from the
        // start.
        host.screen.size = screen;
        player = load();
        Step();
        const Engine::Transform& target = *player->Transform().Find("Target");
        EXPECT_TRUE(target.Owner().IsActive());
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(target.LocalScale()[axis], scale[axis], 1e-5) << screen.x << "x" << screen.y;
    }

    // The shape checks above need no decoder and so run in every build; the rest plays a real
    // video.
    if (!Engine::VideoFile::IsSupported())
        GTEST_SKIP() << "Built without FFmpeg";
    VideoPlaybackController& controller = *player->GetComponent<VideoPlaybackController>();
    int ends = 0;
    EXPECT_FALSE(controller.PlayVideo(
        "", [&] { ++ends; }, false));
    EXPECT_EQ(ends, 1) << "a video without a name ends at once";
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                testing::ElementsAre("OggVideoPlaybackRenderer:: Movie name is null"));
    ASSERT_TRUE(controller.PlayVideo(
        "intro", [&] { ++ends; }, false));
    // The time is in milliseconds but moves by whole seconds, so 1.5 s reads as 1000.
    RunFor(1.5);
    EXPECT_EQ(controller.VideoPlaybackTime(), 1000) << "in whole seconds";
    // By now 10.5 s have passed and the video is over. The count goes from 1 to 2, so its callback
    // ran once, and the time is back at 0.
    RunFor(9);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(controller.VideoPlaybackTime(), 0);
}

TEST_F(CutsceneSkip, HoldingCancelOrAFingerForMoreThanASecondSkipsAndLettingGoStartsAgain) {
    const auto cutscenes = LoadModule<Modules::CutsceneModules::CutsceneModule>();
    const auto root = LoadObjects(R"(<Object name="Cutscene Root"><CutsceneRoot/>
        <Object name="Cutscene Camera"><Camera/></Object></Object>)");
    int ends = 0;
    root->GetComponent<CutsceneRoot>()->StartCutscene([&] { ++ends; }, *cutscenes);
    // The markup above has no SkipMeter, so it can be looked up only after the cutscene has
    // started.
    const Ref<Engine::Image> meter =
        root->Transform().Find("*/SkipMeter")->Owner().GetComponent<Engine::Image>();
    // A power of two, so that ticks add up without rounding and the checks close to one second are
    // exact.
    constexpr double tick = 1.0 / 64;
    // The events are generic because a key and a finger send different types. The count is reset
    // on each call, since a hold may report its end more than once.
    const auto hold = [&](auto press, auto release, std::string_view by) {
        ends = 0;
        Step(1, tick);
        EXPECT_EQ(meter->FillAmount(), 0) << by;
        host.Send(press);
        Step(33, tick);
        EXPECT_NEAR(meter->FillAmount(), 0.5 * 1.05, 0.02) << by << ": the meter overfills by a twentieth";
        // Now 62 ticks, or 0.97 s, have passed. Times 1.05 that is more than 1, so the meter is
        // full while the skip is still to come; four more ticks make 66, or 1.03 s.
        Step(29, tick);
        EXPECT_EQ(meter->FillAmount(), 1) << by;
        EXPECT_EQ(ends, 0) << by << ": not before a second has passed";
        Step(4, tick);
        EXPECT_GE(ends, 1) << by;
        host.Send(release);
        Step(1, tick);
        EXPECT_EQ(meter->FillAmount(), 0) << by << ": letting go starts the hold again";
    };

    hold(Testing::Press(Engine::Key::Escape), Testing::Release(Engine::Key::Escape), "Cancel");
    const glm::vec2 middle = glm::vec2(host.screen.size) / 2.f;
    hold(Engine::FingerEvent{1, Engine::FingerEvent::Kind::Down, middle},
         Engine::FingerEvent{1, Engine::FingerEvent::Kind::Up, middle}, "a finger");
}

} // namespace
} // namespace Vornhalt
