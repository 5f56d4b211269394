#pragma once

#include "framework/application/ApplicationState.h"

namespace Vornhalt::Modules::MusicSyncModules {
class MusicSyncModule;
}

namespace Vornhalt::Tovrask {

/// Was the music-sync module's test bed; it loads the module and says that it no longer fits it.
class StateTestMusicSync final : public Applications::ApplicationState {
public:
    Routine PreloadRoutine() override;

private:
    Ref<Modules::MusicSyncModules::MusicSyncModule> musicSyncModule;
};

} // namespace Vornhalt::Tovrask
