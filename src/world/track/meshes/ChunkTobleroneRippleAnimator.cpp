/*
 * Animates the tunnel by blending its material through timed sequences of other materials.
 * ChangeMode and Fire choose a sequence and start its clock; OnUpdate then runs ProcessSequence
 * until the last step is over, which clears startTime and leaves the renderer on only in Roll. The
 * looks are written to the clone held by the ChunkToblerone on the same object. That material is
 * shared with the player's rotation, so SetLook has to preserve the roll.
 */
#include "world/track/meshes/ChunkTobleroneRippleAnimator.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "world/track/meshes/ChunkToblerone.h"

namespace Vornhalt {
namespace {

constexpr Engine::PropertyId colorId = "_color";
constexpr Engine::PropertyId rippleColorId = "_rippleColor";
constexpr Engine::PropertyId tunnelRotationId = "_TunnelRotation";

} // namespace

ENGINE_REGISTER(ChunkTobleroneRippleAnimator);

void ChunkTobleroneRippleAnimator::MaterialTransitionData::Describe(Engine::Fields& fields) {
    fields("Material", Material);
    fields("duration", duration);
}

void ChunkTobleroneRippleAnimator::Describe(Engine::Fields& fields) {
    fields("NoEffect", NoEffect);
    fields("Hidden", Hidden);
    fields("Effects", Effects);
    fields("ShowEffects", ShowEffects);
    fields("HideEffects", HideEffects);
    fields("LargeEffects", LargeEffects);
    fields("Alpha", Alpha);
}

void ChunkTobleroneRippleAnimator::ChangeMode(SteerMode steerMode) {
    currentSteerMode = steerMode;
    const bool isShown = MeshRenderer().IsEnabled();
    // The mode stays Show after its sequence ends, so a repeated Roll does not replay it. A tunnel
    // that is switched off, or was last in another mode, starts again.
    if (steerMode == SteerMode::Roll && !(isShown && mode == Mode::Show))
        Start(Mode::Show);
    else if (steerMode != SteerMode::Roll && isShown)
        Start(Mode::Hide);
}

void ChunkTobleroneRippleAnimator::Fire(Color color, Mode newMode) {
    rippleColor = color;
    Start(newMode);
    // Applies the ripple colour and the resting look now, without waiting for the next update to
    // blend.
    SetNoEffect();
}

void ChunkTobleroneRippleAnimator::Reset() {
    rippleColor = Color::clear;
    ApplyAlpha();
    Owner().SetActive(true);
}

void ChunkTobleroneRippleAnimator::OnUpdate() {
    if (startTime)
        ProcessSequence();
}

void ChunkTobleroneRippleAnimator::Start(Mode newMode) {
    mode = newMode;
    // Replaces the clock of a sequence that is still running, which is thereby cut short.
    startTime = Engine::Time::Now();
}

void ChunkTobleroneRippleAnimator::ProcessSequence() {
    const Sequence& sequence = GetMaterialTransitionData(mode);
    float elapsed = Engine::Time::Now() - *startTime;
    // Each step blends one material into the next, so the last entry is only a target and its
    // duration is not used. With durations of 0.2 and 0.5, an elapsed 0.3 skips the first step and
    // leaves 0.1, which is 0.2 of the way through the second. Fewer than two entries end the
    // sequence at once.
    for (int i = 0; i + 1 < std::ssize(sequence); ++i) {
        if (elapsed <= sequence[i].duration) {
            SetLook(*sequence[i].Material, *sequence[i + 1].Material,
                    Engine::InverseLerp(0, sequence[i].duration, elapsed));
            // A sequence is visible in whatever steer mode it runs, so a hidden tunnel can still
            // play an effect.
            MeshRenderer().SetEnabled(true);
            return;
        }
        elapsed -= sequence[i].duration;
    }

    // Switches off a tunnel that was shown only for an effect, or has just finished hiding.
    MeshRenderer().SetEnabled(currentSteerMode == SteerMode::Roll);
    // The larger effect ends hidden like Hide, and SetHidden also records that mode.
    if (mode == Mode::Hide || mode == Mode::LargerEffects)
        SetHidden();
    else
        SetNoEffect();
    startTime.reset();
}

const ChunkTobleroneRippleAnimator::Sequence&
ChunkTobleroneRippleAnimator::GetMaterialTransitionData(Mode sequenceMode) const {
    switch (sequenceMode) {
    case Mode::LargerEffects:
        return LargeEffects;
    case Mode::Show:
        return ShowEffects;
    case Mode::Hide:
        return HideEffects;
    default:
        return Effects;
    }
}

void ChunkTobleroneRippleAnimator::SetHidden() {
    mode = Mode::Hide;
    SetLook(*Hidden, *Hidden, 0);
}

void ChunkTobleroneRippleAnimator::SetNoEffect() {
    SetLook(*NoEffect, *NoEffect, 0);
}

void ChunkTobleroneRippleAnimator::SetLook(const Engine::Material& from, const Engine::Material& to,
                                           float t) {
    // The roll is the player's, who may have set it already in this update.
    Engine::Material& target = TargetMaterial();
    // Lerp would overwrite the roll with a blend of the two source materials' values, so it is
    // read before and restored after.
    const float roll = target.GetFloat(tunnelRotationId);
    target.Lerp(from, to, t);
    target.SetFloat(tunnelRotationId, roll);
    target.SetColor(rippleColorId, rippleColor);
    // Comes after Lerp, which has just replaced the colour whose alpha is scaled here.
    ApplyAlpha();
}

void ChunkTobleroneRippleAnimator::ApplyAlpha() {
    Engine::Material& target = TargetMaterial();
    const Color color = target.GetColor(colorId);
    target.SetColor(colorId, color.WithAlpha(color.a * Alpha));
}

Engine::Material& ChunkTobleroneRippleAnimator::TargetMaterial() const {
    // The first call makes the clone, so this works even before the tunnel is connected to a
    // player.
    return *Owner().GetComponent<ChunkToblerone>()->GetClonedMaterial();
}

Engine::Renderer& ChunkTobleroneRippleAnimator::MeshRenderer() const {
    return *Owner().GetComponent<Engine::Renderer>();
}

} // namespace Vornhalt
