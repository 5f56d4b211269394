/*
 * Plays one song with its MIDI signals through a state machine that belongs to the scene. The
 * scene component builds the machine when it starts and updates it from its own update. The state
 * loads the two modules and sets up the player while it preloads, so that Begin has only to resume
 * playback and game time.
 */
#include "tools/testing/TestMidiEffects.h"

#include "audio/AudioModule.h"
#include "audio/player/MusicPlayer.h"
#include "audio/song/MusicDefinition.h"
#include "audio/sync/MusicSyncModule.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scenes.h"
#include "framework/application/ApplicationLoadState.h"
#include "framework/application/ApplicationStateMachine.h"
#include "framework/time/GameTime.h"

#include <limits>

namespace Vornhalt {

ENGINE_REGISTER(TestMidiEffectsSceneSetup);

Routine TestMidiEffectsState::PreloadRoutine() {
    // Both modules have to be there before the lines below, which reset the sync module and hand
    // it to the player.
    co_yield LoadOrGetModule(syncModule);
    co_yield LoadOrGetModule(audioModule);
    musicDefinition->LoadMidi();
    syncModule->Reset();
    // The signals are what this is for.
    syncModule->SetMidiEnabled(true);
    musicPlayer = Engine::SceneObject::Create("MusicPlayer")->AddComponent<Vornhalt::MusicPlayer>();
    musicPlayer->Setup(AudioModule::AudioProvider(), musicDefinition, syncModule, 0,
                       std::numeric_limits<double>::max());
}

void TestMidiEffectsState::Begin() {
    musicPlayer->Resume();
    GameTime::Instance().Resume();
}

void TestMidiEffectsState::Update() {
    ApplicationState::Update();
    syncModule->UpdatePlayback();
}

void TestMidiEffectsSceneSetup::Describe(Engine::Fields& fields) {
    fields("MusicDefinition", MusicDefinition);
}

void TestMidiEffectsSceneSetup::OnStart() {
    // The machine lives in this component, so the component's object has to outlast scene loads.
    Engine::Scenes::KeepAcrossLoads(Owner());
    asm_ = std::make_shared<Applications::ApplicationStateMachine>();
    // Set before the first change of state, so that the machine has its factory by then.
    asm_->CreateLoadState = {this, [] { return std::make_shared<Applications::ApplicationLoadState>(); }};
    asm_->ChangeState(std::make_shared<TestMidiEffectsState>(MusicDefinition));
}

void TestMidiEffectsSceneSetup::OnUpdate() {
    asm_->Update();
}

} // namespace Vornhalt
