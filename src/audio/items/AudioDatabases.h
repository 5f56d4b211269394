#pragma once

#include "framework/validation/PRDataAsset.h"

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
} // namespace Engine

namespace Vornhalt::Modules::AudioModules {

/// Mixers that code may ask the provider for by name.
class AudioMixerDatabase final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Ref<Engine::AudioMixer>> Mixers;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

/// Names the group that songs play through.
class AudioDatabase final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Engine::AudioMixerGroup> gameMusicMixerGroup;
};

} // namespace Vornhalt::Modules::AudioModules
