#pragma once

#include "engine/scene/Component.h"
#include "framework/application/ApplicationState.h"

#include <memory>

namespace Vornhalt {

class MusicDefinition;
class MusicPlayer;

namespace Applications {
class ApplicationStateMachine;
}
namespace Modules::AudioModules {
class AudioModule;
}
namespace Modules::MusicSyncModules {
class MusicSyncModule;
}

/// Plays a song with its MIDI signals outside the game, so that a scene's effects can be watched to the
/// music.
class TestMidiEffectsState final : public Applications::ApplicationState {
public:
    explicit TestMidiEffectsState(Ref<Vornhalt::MusicDefinition> musicDefinition)
        : musicDefinition(musicDefinition) {}

    Routine PreloadRoutine() override;
    void Begin() override;
    /// Moves the signals on, as the game state does during a song.
    void Update() override;

private:
    Ref<Modules::MusicSyncModules::MusicSyncModule> syncModule;
    Ref<Modules::AudioModules::AudioModule> audioModule;
    Ref<Vornhalt::MusicPlayer> musicPlayer;
    Ref<Vornhalt::MusicDefinition> musicDefinition;
};

/// Runs a state machine of its own in a test scene, which plays its song by `TestMidiEffectsState`.
class TestMidiEffectsSceneSetup final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The song to test.
    Ref<Vornhalt::MusicDefinition> MusicDefinition;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::shared_ptr<Applications::ApplicationStateMachine> asm_;
};

} // namespace Vornhalt
