/*
 * Runs the engine for a test on a host whose clock moves only when Step advances it. Restart
 * builds the runtime and hooks up the log, and the constructor uses it for the first start. RunFor
 * and RunUntil both go through Step, so waiting means running frames.
 */
#include "support/EngineTest.h"

#include "app/CommandLine.h"
#include "app/Wiring.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest() {
    Restart();
}

EngineTest::~EngineTest() {
    // Ended before the log is checked, so that exceptions logged on the way out count too, and
    // while the log that the listener writes to still exists.
    runtime.reset();
    EXPECT_THAT(TakeLog(Log::Level::Exception), testing::IsEmpty());
}

Ref<SceneObject> EngineTest::LoadObjects(std::string_view xml) {
    const std::string name = fmt::format("Test{}", ++sceneCount);
    WriteContent(fmt::format("scenes/{}.xml", name), fmt::format("<Scene>{}</Scene>", xml));
    const auto roots = Scenes::Load(name, LoadMode::Additive)->Roots();
    return roots.empty() ? nullptr : roots.front();
}

void EngineTest::Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        host.Advance(seconds);
        runtime->RunFrame();
    }
}

void EngineTest::RunFor(double seconds) {
    Step(RoundToInt(seconds / frameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double longestSeconds) {
    // The condition is tested before the time, so one that already holds needs no frame.
    for (const double end = host.Now() + longestSeconds; !condition(); Step())
        if (host.Now() >= end)
            return false;
    return true;
}

void EngineTest::Restart() {
    std::vector<std::filesystem::path> folders = Vornhalt::ContentFolders();
    folders.insert(folders.begin(), content.Path());
    // emplace destroys the old runtime before it builds the new one, so two never live at once.
    runtime.emplace(host, RuntimeOptions{.contentFolders = folders});
    Vornhalt::WireLayers();
    Log::SetEnabled(false);
    Log::Written().Add([this](Log::Level level, std::string_view text) { log[level].emplace_back(text); });
}

std::vector<std::string> EngineTest::TakeLog(Log::Level level) {
    return std::exchange(log[level], {});
}

} // namespace Testing
