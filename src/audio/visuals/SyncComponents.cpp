/*
 * Drives a light and an animator from the change event of a note's signal. Both components
 * subscribe in `OnStart` and are idle without a signal. The light's intensity and colour are
 * worked out afresh from the signal's strength at each event, while the animator steps through a
 * list of trigger names, one per event.
 */
#include "audio/visuals/SyncComponents.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/lighting/Light.h"
#include "framework/math/Math.h"

namespace Vornhalt {

ENGINE_REGISTER(LightSyncComponent);
ENGINE_REGISTER(AnimatorSyncComponent);

void LightSyncComponent::Describe(Engine::Fields& fields) {
    fields("Signal", Signal);
    fields("FromIntensity", FromIntensity);
    fields("ToIntensity", ToIntensity);
    fields("FromColor", FromColor);
    fields("ToColor", ToColor);
}

void LightSyncComponent::OnValidation(const OperationResultHandler&) {
    AssertField(Signal, "Signal");
}

void LightSyncComponent::OnStart() {
    if (!Signal)
        return;
    Signal->AddListener({this, [this](SignalObject&) { Apply(); }}, MusicSyncSignal::EventSignalChange);
    light = Owner().GetComponent<Engine::Light>();
    // Sets the light once at the start, so that it matches the signal before the first change.
    Apply();
}

void LightSyncComponent::Apply() {
    // `light` is looked up only after a signal was found, so this test covers the signal too.
    if (!light)
        return;
    const float strength = Engine::Clamp01(Signal->SignalStrength());
    light->intensity = Math::Lerp(FromIntensity, ToIntensity, strength);
    light->color = Math::Lerp(FromColor, ToColor, strength);
}

void AnimatorSyncComponent::Describe(Engine::Fields& fields) {
    fields("Signal", Signal);
    fields("AnimatorControllerParameters", AnimatorControllerParameters);
}

void AnimatorSyncComponent::IterateIndex() {
    // Goes back to 0 after the last name: of three, 2 is followed by 0. An empty list gives 0 as
    // well.
    index = index + 1 < std::ssize(AnimatorControllerParameters) ? index + 1 : 0;
}

void AnimatorSyncComponent::OnValidation(const OperationResultHandler&) {
    animator = GetElement<Engine::Animator>();
    AssertField(Signal, "Signal");
    AssertTrue(!AnimatorControllerParameters.empty(), "Animator Controller Parameters");
}

void AnimatorSyncComponent::OnStart() {
    if (Signal)
        Signal->AddListener({this, [this](SignalObject&) { SetNextTrigger(); }},
                            MusicSyncSignal::EventSignalChange);
}

void AnimatorSyncComponent::SetNextTrigger() {
    if (!animator || !animator->Controller() || AnimatorControllerParameters.empty())
        return;
    if (animator->IsActiveAndEnabled())
        animator->SetTrigger(AnimatorControllerParameters[index]);
    // Moves on even when the animator is inactive or disabled, so the list keeps step with the
    // signal's events.
    IterateIndex();
}

} // namespace Vornhalt
