/*
 * Starts the game from a parsed command line and checks that the profiler and the frame counter
 * deliver values while a song runs.
 */
#include "app/CommandLine.h"
#include "app/Wiring.h"
#include "support/Journey.h"
#include "tools/diagnostics/FPSCount.h"
#include "tools/diagnostics/MemoryReports.h"

namespace Vornhalt::Modules::LogModules {
namespace {

class LogOverlay : public Testing::Journey {};

TEST_F(LogOverlay, ShowsTheFrameTimeAndTheMemoryOverASong) {
    const char* words[] = {"tovrask", "--start", "log-overlay"};
    // std::get throws if the parse gave something other than a CommandLine, so the test stops here
    // rather than starting a song on bad arguments.
    WireDeveloperStart(std::get<CommandLine>(CommandLine::Parse(std::ssize(words), words)));
    ASSERT_NO_FATAL_FAILURE(StartFirstSong());
    RunFor(3);

    const Ref<DebugProfiler> profiler = Engine::FindFirst<DebugProfiler>();
    ASSERT_TRUE(profiler);
    EXPECT_THAT(profiler->LastReport(), testing::StartsWith("Heap "));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Info), testing::Contains(profiler->LastReport()));
    EXPECT_GT(Engine::FindFirst<FPSCount>()->DeltaTime(), 0);
    Photograph("LogOverlayOverASong");
}

} // namespace
} // namespace Vornhalt::Modules::LogModules
