#pragma once

#include "audio/sync/MidiSignals.h"
#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Animator;
class Light;
} // namespace Engine

namespace Vornhalt {

/// Has the light on its object follow a note's strength.
class LightSyncComponent final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override;
    void Apply();

    Ref<MidiNoteSignal> Signal;
    float FromIntensity = 1;
    float ToIntensity = 1;
    Color FromColor;
    Color ToColor;
    Ref<Engine::Light> light;
};

/// Sets the next of some triggers of the animator on its object whenever a note starts or ends.
class AnimatorSyncComponent final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Passes over one trigger.
    void IterateIndex();

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override;
    void SetNextTrigger();

    Ref<MidiNoteSignal> Signal;
    std::vector<std::string> AnimatorControllerParameters;
    int index = 0;
    Ref<Engine::Animator> animator;
};

} // namespace Vornhalt
