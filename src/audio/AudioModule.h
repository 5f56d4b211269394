#pragma once

#include "audio/PickupSfxCollection.h"
#include "audio/PickupSfxDefinition.h"
#include "audio/playback/IAudioProvider.h"
#include "framework/modules/ApplicationModule.h"

namespace Vornhalt::Tovrask {
class LevelDefinition;
}

namespace Vornhalt::Modules::AudioModules {

/// Every audio item and mixer of the game. It is loaded at boot and stays.
class AudioModule final : public ApplicationModule {
public:
    /// A silent one until the module has loaded, so ask at each use.
    static IAudioProvider& AudioProvider();

    void Describe(Engine::Fields& fields) override;
    Routine Load() override;
    /// Throws when its scenes have no `AudioRoot`.
    void OnLoadComplete() override;
    Routine Unload() override;

    /// Chooses and loads a level's pickup sounds: its chart's go before its song's, and those before the
    /// defaults.
    Routine AssignAndLoadPickupSfx(Ref<Tovrask::LevelDefinition> levelDefinition,
                                   PickupSfxDefinition defaults);

    PickupSfxDefinition DefaultPickupSfx;
    /// The current song's.
    PickupSfxCollection pickupSfxCollection;

private:
    PickupSfxDefinition pickupSfxDefinition;
};

} // namespace Vornhalt::Modules::AudioModules

namespace Vornhalt {

using Modules::AudioModules::AudioModule;

} // namespace Vornhalt
