/*
 * Lists the state under "music-sync" through the initializer of a constant, which runs without
 * being called. Once chosen, the state loads its module before it logs the error, and does nothing
 * more.
 */
#include "tools/testing/StateTestMusicSync.h"

#include "audio/sync/MusicSyncModule.h"
#include "engine/core/Log.h"
#include "framework/application/DeveloperStates.h"

namespace Vornhalt::Tovrask {
namespace {

const bool isListed =
    Applications::DeveloperStates::Add("music-sync", "The music-sync module's old test bed",
                                       [] { return std::make_shared<StateTestMusicSync>(); });

} // namespace

Routine StateTestMusicSync::PreloadRoutine() {
    co_yield LoadOrGetModule(musicSyncModule);
    Engine::Log::Error("Changed MusicSyncModule implementation, I have not fixed this test state yet");
}

} // namespace Vornhalt::Tovrask
