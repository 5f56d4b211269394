#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class AudioSource;
}

namespace Vornhalt {

/// Calls back once the source on its object is not playing, and then removes itself.
class AudioActionOnStoppedPlaying final : public Engine::Component {
public:
    Action CallbackOnStoppedPlaying;

private:
    void OnLateUpdate() override;
};

/// Destroys its object once the source on that is not playing.
class AudioRemoveWhenDonePlaying final : public Engine::Component {
private:
    void OnUpdate() override;

    Ref<Engine::AudioSource> audioSource;
};

} // namespace Vornhalt
