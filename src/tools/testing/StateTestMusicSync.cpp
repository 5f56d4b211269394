#include "tools/testing/StateTestMusicSync.h"

#include "audio/sync/MusicSyncModule.h"
#include "engine/core/Log.h"

namespace Vornhalt::Tovrask {

Routine StateTestMusicSync::PreloadRoutine() {
    co_yield LoadOrGetModule(musicSyncModule);
    Engine::Log::Error("Changed MusicSyncModule implementation, I have not fixed this test state yet");
}

} // namespace Vornhalt::Tovrask
