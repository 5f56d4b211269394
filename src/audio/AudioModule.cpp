/*
 * Loads the audio items and hands out the provider that plays them. Until `OnLoadComplete` has put
 * the scene's `AudioManager` into the shared `Providers`, callers get the silent one, so code may
 * ask for sound at any time. Pickup sounds are chosen and loaded separately for each level.
 */
#include "audio/AudioModule.h"

#include "audio/AudioRoot.h"
#include "audio/items/AudioDatabases.h"
#include "audio/items/AudioItem.h"
#include "audio/playback/AudioManager.h"
#include "audio/playback/DummyAudioProvider.h"
#include "audio/song/MusicDefinition.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"

namespace Vornhalt::Modules::AudioModules {
namespace {

struct Providers {
    DummyAudioProvider silent;
    Ref<AudioManager> manager;
};

} // namespace

ENGINE_REGISTER(AudioModule);

IAudioProvider& AudioModule::AudioProvider() {
    Providers& providers = Engine::Global<Providers>();
    if (providers.manager)
        return *providers.manager;
    return providers.silent;
}

void AudioModule::Describe(Engine::Fields& fields) {
    ApplicationModule::Describe(fields);
    fields("DefaultPickupSfx", DefaultPickupSfx);
}

// Loads one item after another. Items not marked `LoadAtStart` wait for another caller, as the
// chosen pickup sounds do.
Routine AudioModule::Load() {
    for (const Ref<AudioItem>& item : database.GetAll<AudioItem>())
        if (item->LoadAtStart)
            co_yield item->Load();
}

void AudioModule::OnLoadComplete() {
    ApplicationModule::OnLoadComplete();
    const Ref<AudioRoot> root = GetSceneRoot<AudioRoot>();
    if (!root)
        throw std::logic_error("The scenes of the audio module have no AudioRoot");
    AudioManager& manager = root->GetAudioManagerInstance();
    Engine::Global<Providers>().manager = manager;
    manager.Init(database.GetAll<AudioItem>(), database.GetAll<AudioMixerDatabase>());
}

// Not a coroutine itself: the items are unloaded as soon as this is called, before the returned
// routine is run.
Routine AudioModule::Unload() {
    for (const Ref<AudioItem>& item : database.GetAll<AudioItem>())
        item->Unload();
    return ApplicationModule::Unload();
}

Routine AudioModule::AssignAndLoadPickupSfx(Ref<Tovrask::LevelDefinition> levelDefinition,
                                            PickupSfxDefinition defaults) {
    pickupSfxDefinition.SetDefaults(defaults);
    // Later overrides win, so the order matters. With defaults of `Cork`, a song that chooses
    // `BassSynth` and a chart that leaves `Default`, the result is `BassSynth`.
    pickupSfxDefinition.ApplyOverride(levelDefinition->MusicDefinition->PickupSfxDefinition);
    pickupSfxDefinition.ApplyOverride(levelDefinition->ModesForMobile()->PickupSfxDefinition);
    pickupSfxCollection.AssignAudioItems(pickupSfxDefinition, database);
    co_yield pickupSfxCollection.LoadAudioItems();
}

} // namespace Vornhalt::Modules::AudioModules
