/*
 * Loads what a song needs before it can start: the modules, the song's audio and MIDI, the level
 * scene and the sound effects, and then fades out the preview music and the loading picture.
 * PreloadRoutine yields each load in turn, and the order matters, because later steps use modules
 * that earlier ones provide. The runner remembers the current song and level, so a game with the
 * same ones skips those loads. Meanwhile the loading view polls closures for its progress.
 */
#include "flow/states/game/StateGame.h"

#include "audio/AudioModule.h"
#include "audio/AudioRoot.h"
#include "audio/song/MusicDefinition.h"
#include "audio/sync/MusicSyncModule.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "framework/application/ApplicationRunner.h"
#include "gameplay/LevelModule.h"
#include "gameplay/hud/HUDModule.h"
#include "gameplay/pickups/EntityDatabase.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/ViewGameLoading.h"
#include "world/dioramas/DioramaModule.h"
#include "world/level/LevelSceneRoot.h"

namespace Vornhalt::Tovrask {
namespace {

constexpr float previewFadeSeconds = 0.8f;
constexpr float screenFadeSeconds = 0.3f;

/// Counts the update's scaled time at each step, so it also ends when it is pumped within one update. If that
/// update has no scaled time, there is nothing to wait for.
Routine WaitForFade(float duration, Callback<void(float share)> onStep = nullptr) {
    const int firstFrame = Engine::Time::Frame();
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Engine::Time::Delta();
        // The last step can overshoot, hence the clamp: a duration of 0.3 with updates of 0.2
        // gives shares of 0.67 and then exactly 1.
        onStep(Engine::Clamp01(elapsed / duration));
        co_yield nextStep;
        if (Engine::Time::Delta() == 0 && Engine::Time::Frame() == firstFrame)
            break;
    }
}

} // namespace

Routine StateGame::PreloadRoutine() {
    if (hasBeenSetup)
        co_return;
    co_yield LoadOrGetModule(menuModule);
    co_yield LoadOrGetModule(hudModule);
    co_yield LoadOrGetModule(levelModule);
    co_yield LoadOrGetModule(audioModule);
    co_yield LoadOrGetModule(dioramaModule);

    // A database found earlier is kept. A missing one is logged and loading goes on.
    if (!entityDatabase)
        entityDatabase = levelModule->database.GetFirstAttribute<EntityDatabase>();
    if (!entityDatabase)
        Engine::Log::Error("No EntityDatabase in LevelModule database");
    co_yield LoadMusicIfNotSameAsLoaded();
    co_yield LoadOrGetModule(musicSyncModule);
    // The module may be one that was loaded before, so it is reset for this song.
    musicSyncModule->Reset();

    const Ref<LevelDefinition> level = gameSession->levelDefinition;
    sceneProgress = nullptr;
    co_yield LoadSceneIfNotSameAsLoaded(level->sceneDefinition->sceneName);

    using Modules::AudioModules::AudioRoot;
    ShowSceneProgress("Sfx");
    const Callback<void(Ref<AudioRoot>)> keepAudioRoot(
        this, [this](Ref<AudioRoot> root) { audioSceneRoot = root; });
    co_yield LoadOrGetScene("AudioModule", true, keepAudioRoot, &sceneProgress);
    co_yield audioModule->AssignAndLoadPickupSfx(level, audioModule->DefaultPickupSfx);

    Menu().TransitionOutPreviewMusic(previewFadeSeconds);
    // Waits 0.8 - 0.3 = 0.5 seconds, so that the picture's fade of 0.3 ends about when the music's
    // fade does.
    co_yield WaitForFade(previewFadeSeconds - screenFadeSeconds);
    co_yield FadeOutLoadingImage(screenFadeSeconds);
}

Routine StateGame::LoadMusicIfNotSameAsLoaded() {
    const Ref<MusicDefinition> song = Song();
    const Ref<ViewGameLoading> view = Menu().viewGameLoading;
    view->SetUpdateProgressAction([view, song, name = gameSession->levelDefinition->GetNameInList()] {
        view->SetProgress(song->ClipsLoaded(), song->ClipsCount(), name);
    });

    const Ref<MusicDefinition> loaded =
        std::exchange(ApplicationRunner::Current()->currentMusicDefinition, song);
    // A different song is unloaded before the new one loads, so their audio is not held together.
    // With the same song only the MIDI is loaded again.
    if (loaded != song) {
        if (loaded)
            loaded->UnloadAudioItems();
        co_yield song->LoadAudioItems();
    }
    song->LoadMidi();
}

Routine StateGame::LoadSceneIfNotSameAsLoaded(std::string sceneName) {
    const Ref<LevelSceneRoot> loaded = ApplicationRunner::Current()->currentLevelSceneRoot;
    // Levels that name the same scene share the loaded root.
    if (loaded && loaded->SceneName() == sceneName) {
        levelSceneRoot = loaded;
        co_return;
    }
    if (loaded)
        loaded->Dispose();
    ShowSceneProgress("Scene");
    co_yield Applications::LoadOperationMessage::DO_PRELOAD_STATE;

    const Callback<void(Ref<LevelSceneRoot>)> keepRoot(
        this, [this](Ref<LevelSceneRoot> root) { levelSceneRoot = root; });
    co_yield LoadOrGetScene(sceneName, true, keepRoot, &sceneProgress);
    // Relies on keepRoot having run by the time the load is done.
    ApplicationRunner::Current()->currentLevelSceneRoot = levelSceneRoot;
}

Routine StateGame::FadeOutLoadingImage(float duration) {
    // The share rises from 0 to 1 while the picture goes from 1 to 0: a share of 0.25 leaves 0.75.
    return WaitForFade(
        duration, [view = Menu().viewGameLoading](float share) { view->SetLoadingImageFade(1 - share); });
}

void StateGame::ShowSceneProgress(std::string label) {
    const Ref<ViewGameLoading> view = Menu().viewGameLoading;
    // sceneProgress is read at each call and not copied, so the view follows whichever load filled
    // it last.
    view->SetUpdateProgressAction({this, [this, view, label] { view->SetProgress(sceneProgress(), label); }});
}

} // namespace Vornhalt::Tovrask
