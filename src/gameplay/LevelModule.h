#pragma once

#include "framework/modules/ApplicationModule.h"

namespace Vornhalt::Modules::LevelModules {

/// What every song is played with: its database holds the entity database and the spawn modes.
class LevelModule final : public ApplicationModule {
public:
    /// The level's scene depends on the song, so the game loads that by itself.
    bool AutoloadScenes() const override { return false; }
};

} // namespace Vornhalt::Modules::LevelModules
