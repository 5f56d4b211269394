/*
 * Lets a scene's controls switch costly parts of the game off and on while it runs. Describe
 * publishes the switches under fixed names. The pause and image effect switches remember what they
 * changed and restore only that, while the jobs and post-processing switches simply flip the
 * current value.
 */
#include "tools/diagnostics/PrellionOptimizationButtons.h"

#include "audio/AudioModule.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/post/Antialiasing.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/post/Vignette.h"
#include "engine/scene/Scenes.h"
#include "flow/session/GameSession.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "world/camera/LumethNaturalBloomAndDirtyLens.h"
#include "world/sky/TovraskFog.h"

namespace Vornhalt {

ENGINE_REGISTER(PrellionOptimizationButtons);

// The strings are the names that scenes call, so changing one here cuts off the buttons that use
// it.
void PrellionOptimizationButtons::Describe(Engine::Fields& fields) {
    fields.AddMethod("OnPauseGame", this, &PrellionOptimizationButtons::OnPauseGame);
    fields.AddMethod("ToggleJobs", this, &PrellionOptimizationButtons::ToggleJobs);
    fields.AddMethod("TogglePostProcessingStack", this,
                     &PrellionOptimizationButtons::TogglePostProcessingStack);
    fields.AddMethod("ToggleImageEffects", this, &PrellionOptimizationButtons::ToggleImageEffects);
}

void PrellionOptimizationButtons::OnPauseGame(bool paused) {
    Tovrask::GameSession& session = *Tovrask::GameSession::Current();
    if (paused) {
        // If other code has cleared isPauseState meanwhile, going on would cache the 0 set below
        // as the scale to restore.
        if (holdsPause)
            return;
        cachedIsPauseState = session.isPauseState;
        // Someone else's pause is left alone: holdsPause stays false, so the matching unpause does
        // nothing either.
        if (cachedIsPauseState)
            return;
        session.isPauseState = true;
        AudioModule::AudioProvider().PauseAll();
        // Read before the scale is set to 0: a game running at 0.5 goes back to 0.5 on unpausing,
        // not to 1.
        cachedTimeScale = Engine::Time::Scale();
        Engine::Time::SetScale(0);
        holdsPause = true;
    } else if (holdsPause) {
        session.isPauseState = false;
        AudioModule::AudioProvider().ResumeAll();
        Engine::Time::SetScale(cachedTimeScale);
        holdsPause = false;
    }
}

void PrellionOptimizationButtons::ToggleJobs() {
    bool& useJobs = PlacePickupsOnPath::UseJobs();
    useJobs = !useJobs;
    Engine::Log::Info("Jobs: {}", useJobs ? "ON" : "OFF");
}

void PrellionOptimizationButtons::TogglePostProcessingStack() {
    // Each volume flips on its own, so with one on and one off the two swap states.
    for (const Ref<Engine::PostProcessVolume>& volume : Engine::FindAll<Engine::PostProcessVolume>())
        volume->SetEnabled(!volume->IsEnabled());
}

void PrellionOptimizationButtons::ToggleImageEffects() {
    isImageEffectsEnabled = !isImageEffectsEnabled;
    if (isImageEffectsEnabled)
        EnableImageEffects();
    else
        DisableImageEffects();
}

void PrellionOptimizationButtons::DisableImageEffects() {
    const auto disable = [this](Engine::Object& effect, bool wasEnabled,
                                std::function<void(bool)> setEnabled) {
        const std::string typeName = Engine::SimpleName(typeid(effect));
        Engine::Log::Info("Disabling '{}'.", typeName);
        // Only an effect that was on is listed, so one that was off stays off later. If two
        // cameras reach the same effect, it reads as off the second time and is listed once.
        if (wasEnabled)
            disabledImageEffects.push_back({typeName, effect, [setEnabled] { setEnabled(true); }});
        setEnabled(false);
    };
    const auto disableComponent = [&disable](Ref<Engine::Component> component) {
        if (component)
            disable(*component, component->IsEnabled(), [component](bool on) { component->SetEnabled(on); });
    };
    const auto disableVolumeEffect = [&disable](Ref<Engine::PostEffect> effect) {
        if (effect)
            disable(*effect, effect->isEnabled, [effect](bool on) { effect->isEnabled = on; });
    };
    for (const Ref<Engine::Camera>& camera : Engine::FindAll<Engine::Camera>()) {
        Engine::SceneObject& object = camera->Owner();
        disableComponent(object.GetComponent<TovraskFog>());
        disableComponent(object.GetComponent<LumethNaturalBloomAndDirtyLens>());
        disableComponent(object.GetComponent<LumethSettingsCollection>());
        if (const Ref<Engine::PostProcessVolume> volume = object.GetComponent<Engine::PostProcessVolume>()) {
            disableVolumeEffect(volume->Find<Engine::Vignette>());
            disableVolumeEffect(volume->Find<Engine::Antialiasing>());
        }
    }
}

void PrellionOptimizationButtons::EnableImageEffects() {
    for (const DisabledEffect& disabled : disabledImageEffects) {
        // An effect may have gone since it was listed, and its callback would then reach through
        // an empty handle.
        if (!disabled.effect)
            continue;
        Engine::Log::Info("Enabling '{}'.", disabled.typeName);
        disabled.enable();
    }
    // Without this, the next round would also switch on effects from this one that were already
    // off when it began.
    disabledImageEffects.clear();
}

} // namespace Vornhalt
