#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <functional>
#include <string>
#include <vector>

namespace Vornhalt {

/// Switches for measuring what costs time: pause, the placement jobs, post-processing and image effects. A
/// scene's buttons and toggles call them by name.
class PrellionOptimizationButtons final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Pauses the game, sound and time, unless it is paused already; unpausing undoes only a pause that this
    /// made and still holds.
    void OnPauseGame(bool paused);
    void ToggleJobs();
    void TogglePostProcessingStack();
    /// Switches the cameras' fog, bloom, vignette and antialiasing off, or back on where it switched them
    /// off.
    void ToggleImageEffects();

    bool isImageEffectsEnabled = true;

private:
    /// An effect that was switched off, with what switches it on again.
    struct DisabledEffect {
        std::string typeName;
        Ref<Engine::Object> effect;
        std::function<void()> enable;
    };

    void DisableImageEffects();
    void EnableImageEffects();

    float cachedTimeScale = 1;
    bool cachedIsPauseState = false;
    bool holdsPause = false;
    std::vector<DisabledEffect> disabledImageEffects;
};

} // namespace Vornhalt
