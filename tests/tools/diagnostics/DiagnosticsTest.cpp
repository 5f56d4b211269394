/*
 * Tests the debugging tools, most of them in a scene that is stepped by hand, so that their texts,
 * pixels and arguments can be compared exactly. The tests of the buttons are about state that
 * others share: the time scale, the session's pause flag and the effects' enabled flags have to
 * come back as they were, and what something else changed has to stay changed.
 */
#include "engine/core/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/post/Vignette.h"
#include "flow/session/GameSession.h"
#include "support/AudioTest.h"
#include "support/TemporaryFolder.h"
#include "tools/diagnostics/FPSCount.h"
#include "tools/diagnostics/Graph.h"
#include "tools/diagnostics/PrellionOptimizationButtons.h"
#include "tools/diagnostics/ScreenLog.h"
#include "tools/diagnostics/SuperSizeScreenshot.h"
#include "tools/diagnostics/WindowsHelper.h"
#include "tools/testing/TestComponents.h"
#include "world/sky/TovraskFog.h"

#include <fstream>

namespace Vornhalt {
namespace {

using Engine::Ref;
using Diagnostics = Testing::EngineTest;

TEST(SuperSizeScreenshot, NamesTheShapeOfTheScreen) {
    // A square screen and one of 2560x1080 both get "3-2", so that label also covers shapes that
    // are not 3 to 2.
    const struct {
        int width, height;
        std::string_view label;
    } cases[] = {{1080, 1920, "9-16"}, {1920, 1080, "16-9"}, {1024, 768, "4-3"},
                 {1000, 1000, "3-2"},  {2560, 1080, "3-2"},  {1920, 1200, "16-10"}};
    for (const auto& [width, height, label] : cases)
        EXPECT_EQ(SuperSizeScreenshot::AspectLabel(static_cast<float>(width) / static_cast<float>(height)),
                  label)
            << width << "x" << height;
}

TEST_F(Diagnostics, AGraphKeepsItsLatestSamplesAndDrawsThemUpToItsTopRow) {
    Graph graph(*Add<Sandbox>());
    // Red alternates between -1 and 1, and ten samples too many push out the oldest ten. Ten is
    // even, so odd places still hold 1 afterwards.
    for (int i = 0; i < Graph::width + 10; ++i)
        graph.AddData({i % 2 ? 1.f : -1.f, 0, 0});
    EXPECT_EQ(graph.Data().size(), std::size_t{Graph::width});
    // Values from -1 to 1 map to rows 0 to 256: 1 gives 256, 0 gives 128. Place 0 gives zeros
    // whatever its sample is.
    EXPECT_EQ(graph.GetYPixelVector(0), glm::vec3(0));
    EXPECT_EQ(graph.GetYPixelVector(1), glm::vec3(256, 128, 128));
    EXPECT_EQ(graph.GetYPixelVector(2), glm::vec3(0, 128, 128));

    graph.Render();
    // Each column's x runs from the sample before it to its own, so the red line covers every row from 1 on.
    EXPECT_EQ(graph.Pixel(2, Graph::height - 1), Engine::Color::red);
    EXPECT_EQ(graph.Pixel(2, 0), Engine::Color::red);
    // Green and blue lie on the middle row and cover the red there, blue last.
    EXPECT_EQ(graph.Pixel(2, 128), Engine::Color::blue);
    // Column 0 stands for no sample, so only the line up from the zero vector shows there.
    EXPECT_EQ(graph.Pixel(0, 200), Engine::Color::clear);
}

TEST_F(Diagnostics, TheScreenLogHoldsItsLinesUntilCleared) {
    ScreenLog::Log("first");
    ScreenLog::Log("second");
    EXPECT_EQ(ScreenLog::Text(), "first\nsecond\n");
    // Both lines went to one log object.
    EXPECT_EQ(Engine::FindAll<ScreenLog>().size(), 1u);
    ScreenLog::Clear();
    EXPECT_EQ(ScreenLog::Text(), "");
}

TEST_F(Diagnostics, TheFrameCounterSettlesOnASteadyFrameTime) {
    const Ref<FPSCount> counter = Add<FPSCount>();
    RunFor(1.5);
    // At 60 steps a second a frame lasts 1000 / 60 = 16.7 ms.
    EXPECT_EQ(counter->Text(), "16.7 ms (60 fps)");
}

TEST_F(Diagnostics, TheFileManagerIsToldToSelectAFileOrToOpenItsNearestFolder) {
    const std::filesystem::path file = data.Path() / "save.dat";
    // The temporary stream closes at the end of this statement, so the file is there to be
    // selected.
    std::ofstream(file) << "x";
    auto backslashed = [](std::string path) {
        std::ranges::replace(path, '/', '\\');
        return path;
    };
    EXPECT_EQ(WindowsHelper::ExplorerArgument(file.string()),
              "/select,\"" + backslashed(file.string()) + "\"");
    // Neither the file nor its two folders exist, so the search climbs to the data folder.
    EXPECT_EQ(WindowsHelper::ExplorerArgument((data.Path() / "gone/deeper/file.txt").string()),
              "/root,\"" + backslashed(data.Path().string()) + "\\\"");
    // There is no such file manager here, and that is all that happens.
    EXPECT_FALSE(WindowsHelper::SelectFileInExplorer(file.string()));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                testing::ElementsAre(testing::HasSubstr("explorer.exe")));
}

class OptimizationButtons : public Testing::AudioTest {
public:
    // Members are initialised before this body runs, so the session and the buttons exist before
    // the audio module is loaded.
    OptimizationButtons() { LoadModule<AudioModule>(); }

    std::shared_ptr<Tovrask::GameSession> session = Tovrask::GameSession::Create();
    Ref<PrellionOptimizationButtons> buttons = Add<PrellionOptimizationButtons>();
};

TEST_F(OptimizationButtons, UndoOnlyAPauseOfTheirOwn) {
    buttons->OnPauseGame(false);
    EXPECT_EQ(Engine::Time::Scale(), 1);

    // A pause that something else began: the buttons may not take it as theirs and later act as if
    // they had to undo it.
    session->isPauseState = true;
    buttons->OnPauseGame(true);
    session->isPauseState = false;
    buttons->OnPauseGame(false);
    EXPECT_EQ(Engine::Time::Scale(), 1);

    Engine::Time::SetScale(0.5f);
    buttons->OnPauseGame(true);
    // A second pause may not store the current 0 as the scale to return to; 0.5 has to survive it.
    buttons->OnPauseGame(true);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_TRUE(session->isPauseState);
    buttons->OnPauseGame(false);
    EXPECT_EQ(Engine::Time::Scale(), 0.5f);
    EXPECT_FALSE(session->isPauseState);
}

TEST_F(OptimizationButtons, SwitchBackOnOnlyTheEffectsThatTheySwitchedOff) {
    const auto camera = [this](std::string_view name) {
        const Ref<Engine::Camera> made = Add<Engine::Camera>(std::string(name));
        made->Owner().AddComponent<Engine::PostProcessVolume>()->Add<Engine::Vignette>();
        return made;
    };
    const Ref<Engine::Camera> first = camera("First");
    const Ref<Engine::Camera> second = camera("Second");
    const Ref<TovraskFog> fog = first->Owner().AddComponent<TovraskFog>();
    const Ref<TovraskFog> offAlready = second->Owner().AddComponent<TovraskFog>();
    // Off before the first toggle, so it has to stay off after the second.
    offAlready->SetEnabled(false);
    const Ref<Engine::Vignette> vignette =
        first->Owner().GetComponent<Engine::PostProcessVolume>()->Find<Engine::Vignette>();

    buttons->ToggleImageEffects();
    EXPECT_FALSE(fog->IsEnabled());
    EXPECT_FALSE(vignette->isEnabled);
    buttons->ToggleImageEffects();
    EXPECT_TRUE(fog->IsEnabled());
    EXPECT_TRUE(vignette->isEnabled);
    EXPECT_FALSE(offAlready->IsEnabled());

    // An effect destroyed while off is passed over, and one round's list does not carry into the next.
    buttons->ToggleImageEffects();
    Engine::Destroy(second->Owner());
    Step();
    buttons->ToggleImageEffects();
    // Switched off by hand between rounds: it is not on the next round's list, so the toggle back
    // may not enable it.
    fog->SetEnabled(false);
    buttons->ToggleImageEffects();
    buttons->ToggleImageEffects();
    EXPECT_FALSE(fog->IsEnabled());
}

} // namespace
} // namespace Vornhalt
