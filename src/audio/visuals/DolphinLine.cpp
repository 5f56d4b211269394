/*
 * Flies a trail line in and out as its signals change. One signal shows or hides it, the other
 * picks a new random offset, and OnLateUpdate then moves it: a shown line sways and closes in on
 * its target depth, a hidden one is held at a frozen world position and later parked near its
 * parent. OnAwake must come first, as it records the resting place, the components and the trail's
 * length.
 */
#include "audio/visuals/DolphinLine.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "framework/time/GameTime.h"

namespace Vornhalt {
namespace {

constexpr float hideZ = 60;
constexpr float entryDistance = 200;
constexpr float parkingDistance = 20;
constexpr double lingerSeconds = 1;
/// The share of the way to its place that it goes in an update.
constexpr float followShare = 0.1f;
/// So that the trail does not draw the jump to the entry.
constexpr int trailDelayFrames = 2;

} // namespace

ENGINE_REGISTER(DolphinLine);

void DolphinLine::Describe(Engine::Fields& fields) {
    fields("SignalShowHide", SignalShowHide);
    fields("SignalChangePos", SignalChangePos);
    fields("Color", color);
    fields("MoveRange", MoveRange);
    fields("SinScale", SinScale);
}

void DolphinLine::ChangeColor(Color newColor) {
    color = newColor;
    // Before OnAwake there is no trail yet; the colour is kept and applied there.
    if (trail)
        trail->gradient = Engine::Gradient({{0, color.WithAlpha(1)}, {1, color.WithAlpha(0)}});
}

void DolphinLine::Show() {
    // A share of 1 places the line at its target at once. After a Hide that target is still 60
    // beyond the resting depth, so with an unscaled parent the line enters 140 behind it, sway
    // aside.
    LerpPosition(1);
    Transform().SetPosition(Transform().Position() - Transform().Parent()->Forward() * entryDistance);
    renderComponent->SetEnabled(true);
    isHidden = false;
    targetZ = defaultPos.z;
    showFrame = Engine::Time::Frame() + trailDelayFrames;
}

void DolphinLine::Hide() {
    isHidden = true;
    // A world position, so the line stays behind while its parent moves on. Renderer and trail
    // remain on until Park.
    frozenPos = Transform().Position();
    targetZ = defaultPos.z + hideZ;
    hideAtTime = GameTime::Instance().Time();
}

void DolphinLine::OnValidation(const OperationResultHandler&) {
    AssertField(SignalShowHide, "Signal: Show Hide");
    AssertField(SignalChangePos, "Signal: change position");
}

void DolphinLine::OnAwake() {
    defaultPos = Transform().LocalPosition();
    renderComponent = Owner().GetComponent<Engine::Renderer>();
    trail = Owner().GetComponent<Engine::TrailRenderer>();
    // Remembered because Park sets the trail's time to 0.
    trailTime = trail->time;
    ChangeColor(color);
    Hide();
}

void DolphinLine::OnEnable() {
    if (SignalShowHide)
        SignalShowHide->AddListener({this, &DolphinLine::ShowOrHide}, MusicSyncSignal::EventSignalChange);
    if (SignalChangePos)
        SignalChangePos->AddListener({this, &DolphinLine::ChangePosition},
                                     MusicSyncSignal::EventSignalChange);
}

void DolphinLine::OnDisable() {
    if (SignalShowHide)
        SignalShowHide->RemoveListener({this, &DolphinLine::ShowOrHide}, MusicSyncSignal::EventSignalChange);
    if (SignalChangePos)
        SignalChangePos->RemoveListener({this, &DolphinLine::ChangePosition},
                                        MusicSyncSignal::EventSignalChange);
}

void DolphinLine::OnLateUpdate() {
    if (isHidden) {
        // Stays true once the time is up, so Park runs in each further update and the parked line
        // keeps up with its parent. It must precede SetPosition, which uses the point that it
        // computes.
        if (GameTime::Instance().Time() > hideAtTime + lingerSeconds)
            Park();
        Transform().SetPosition(frozenPos);
        return;
    }
    LerpPosition(followShare);
    if (Engine::Time::Frame() == showFrame) {
        trail->time = trailTime;
        trail->SetEnabled(true);
    }
}

void DolphinLine::ShowOrHide(SignalObject&) {
    // A change from one positive strength to another also calls Show, which restarts the entry.
    if (SignalShowHide->SignalStrength() > 0)
        Show();
    else
        Hide();
}

void DolphinLine::ChangePosition(SignalObject&) {
    Engine::Random& random = Engine::Random::Shared();
    randomOffset = {random.Range(-MoveRange.x, MoveRange.x), random.Range(-MoveRange.y, MoveRange.y), 0};
}

void DolphinLine::LerpPosition(float share) {
    // The resting place shifts the phase, so lines at different places sway out of step.
    const glm::vec3 sway = glm::sin(Engine::Time::Now() + defaultPos);
    const glm::vec2 centre(defaultPos + randomOffset);
    const glm::vec2 across = centre + glm::vec2(sway.y, sway.z) * MoveRange * 0.5f * share;
    // Only the depth is approached step by step: with a share of 0.1 and a target of 0, -140
    // becomes -126, then -113.4.
    const float depth = Engine::Lerp(Transform().LocalPosition().z, targetZ + sway.x * SinScale, share);
    Transform().SetLocalPosition({across, depth});
}

void DolphinLine::Park() {
    const Engine::Transform& parent = *Transform().Parent();
    frozenPos = parent.Position() + parent.Forward() * parkingDistance;
    // Undone in two steps: Show enables the renderer at once, and OnLateUpdate restores the trail
    // and its time two frames later.
    renderComponent->SetEnabled(false);
    trail->SetEnabled(false);
    trail->time = 0;
}

} // namespace Vornhalt
