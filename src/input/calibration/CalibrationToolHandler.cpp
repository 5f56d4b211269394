/*
 * Runs a metronome and turns the player's taps against it into a latency setting. `Init` stores
 * the settings and leaves everything idle, `ResetMetronome(true)` starts the cowbell, and
 * `StartTiming` then lets taps count; it has to come after the reset, which switches measuring
 * off. From there `OnUpdate` advances the clock and passes each tap to `RecordTap`, until the last
 * one writes the mean and stops the metronome.
 */
#include "input/calibration/CalibrationToolHandler.h"

#include "audio/AudioModule.h"
#include "audio/AudioShortcut.h"
#include "audio/visuals/TimedScrollingUVs.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GlobalSettings.h"
#include "gameplay/ship/ShipIndicatorEffect.h"
#include "input/RemapInputHelper.h"
#include "ui/views/ViewCalibrationTool.h"
#include "ui/widgets/UIElement.h"

#include <numeric>

namespace Vornhalt {

ENGINE_REGISTER(CalibrationToolHandler);

bool CalibrationToolHandler::IsInputApplied() {
    // The left mouse button is among the touches.
    return RemapInputHelper::GetButtonDownAll(RemapConsts::Action::Gameplay_Pickup_Down) ||
           Engine::Input::State(Engine::MouseButton::Right).down || Engine::Input::AnyTouchBegan();
}

void CalibrationToolHandler::Describe(Engine::Fields& fields) {
    fields("clickEffectTemplate", clickEffectTemplate);
}

void CalibrationToolHandler::Init(CalibrationState state, float newBpm, float evaluationBpm,
                                  std::shared_ptr<Tovrask::GlobalSettings> settings,
                                  Ref<Engine::Animator> activeAnimator) {
    currentCalibrationState = state;
    bpm = newBpm;
    pendingSettings = std::move(settings);
    calibrationAnimator = activeAnimator;
    // Comes before the click effect below, because the reset hides an existing effect.
    ResetMetronome(false);

    inputMeasurement = {activeMusicPlayer, evaluationBpm, {}};
    viewCalibrationTool->scrollingPlane->Init(activeMusicPlayer);
    AnimateTickPickup(AnimatorHashTriggerOutInstantly);
    PlayClickEffect();
    // Halfway between the spawn and despawn positions.
    UpdateUITickPosition(0.5f);
}

void CalibrationToolHandler::ResetMetronome(bool isActivated) {
    isMetronomeActive = isActivated;
    isMetronomeMeasuring = false;
    metronomeSamples = {};
    metronomeSamplesIndex = 0;
    metronomeTime = metronomeForwardOffset = 0;

    // The effect does not exist until `PlayClickEffect` has first run with a template.
    if (clickEffect)
        clickEffect->SetActive(isActivated);
    viewCalibrationTool->countdownTimer->Owner().SetActive(isActivated);
    viewCalibrationTool->countdownTimer->SetString("");
    if (!isActivated)
        return;

    // The clock was set to 0 above and the cowbell sounds now, so taps in the first second are
    // measured from this beat.
    ShowCount(0);
    AudioModule::AudioProvider().Play(AudioShortcut::SFX_COWBELL);
    AnimateTickPickup();
    PlayClickEffect();
}

void CalibrationToolHandler::AnimateTickPickup(int triggerHash) {
    if (calibrationAnimator)
        calibrationAnimator->SetTrigger(triggerHash);
}

void CalibrationToolHandler::PlayClickEffect() {
    constexpr float effectScale = 4;
    if (!clickEffectTemplate)
        return Engine::Log::Warning(
            "There is no click effect template applied in the CalibrationToolHandler component.\n");

    // Made once and kept; later calls replay the same object.
    if (!clickEffect) {
        clickEffect = Engine::Instantiate(clickEffectTemplate, Transform());
        clickEffect->SetName("ClickEffect");
        clickEffect->Transform().SetLocalPosition(glm::vec3{0});
        clickEffect->Transform().SetLocalRotation({1, 0, 0, 0});
        clickEffect->Transform().SetLocalScale(glm::vec3{effectScale});
    }
    clickEffect->SetActive(true);
    // `SetActive` switches on the object itself, but an inactive parent still keeps it out of the
    // scene, and then no particles are played.
    if (clickEffect->IsActiveInHierarchy())
        clickEffect->GetComponent<ShipIndicatorEffect>()->PlayParticles();
}

void CalibrationToolHandler::UpdateUITickPosition(float t) {
    const ViewCalibrationTool& view = *viewCalibrationTool;
    glm::vec3 position = view.activeTick->Transform().LocalPosition();
    // Moves along y and leaves x and z as they are: between a spawn y of 100 and a despawn y of
    // -100, a `t` of 0.25 gives 50.
    position.y = Engine::Lerp(view.spawnPosition->Transform().LocalPosition().y,
                              view.despawnPosition->Transform().LocalPosition().y, t);
    view.activeTick->Transform().SetLocalPosition(position);
}

void CalibrationToolHandler::OnValidation(const OperationResultHandler&) {
    // `Init` and `ResetMetronome` use the view without a check, so this has to run before them.
    viewCalibrationTool = GetElement<ViewCalibrationTool>();
}

void CalibrationToolHandler::OnUpdate() {
    if (!isMetronomeActive)
        return;
    metronomeTime += Engine::Time::Delta();
    if (metronomeTime >= MetronomeDelay) {
        // Keeps the remainder so that late updates do not add up to drift: 1.02 becomes 0.02, the
        // time by which this cowbell is late. After a stall of 2.3 seconds one cowbell sounds, not
        // two, and 0.3 remains.
        metronomeForwardOffset = metronomeTime = std::fmod(metronomeTime, MetronomeDelay);
        AudioModule::AudioProvider().PlaySingleInstance(AudioShortcut::SFX_COWBELL);
    }
    // Follows the cowbell, so a tap in the same update as the beat measures 0.
    if (isMetronomeMeasuring && IsInputApplied())
        RecordTap();
}

void CalibrationToolHandler::RecordTap() {
    // Counts from when the cowbell was heard, not from when it was due: with an offset of 0.02, a
    // tap at 0.32 is 0.30 late.
    const double sinceCowbell = metronomeTime - metronomeForwardOffset;
    const bool isEarlyForNext = sinceCowbell > MetronomeDelay / 2;
    // Past the middle of the beat the tap belongs to the next cowbell: 0.9 is stored as -0.1,
    // while exactly 0.5 stays late.
    metronomeSamples[metronomeSamplesIndex++] = isEarlyForNext ? sinceCowbell - MetronomeDelay : sinceCowbell;
    ShowCount(metronomeSamplesIndex);
    // Completing also sets the index back to 0, so the next write stays inside the array. It comes
    // before the click effect, which the reset hides, so that the last tap still shows one.
    if (metronomeSamplesIndex == MetronomeSamplesMax)
        Complete();

    PlayClickEffect();
    AnimateTickPickup();
    OnTick();
}

void CalibrationToolHandler::Complete() {
    // Divides by the full count, which is right because this runs once every slot is filled. Five
    // taps at 0.05 and five at -0.01 give 0.02; mostly early taps give a negative latency. It has
    // to precede the reset, which clears the samples.
    pendingSettings->SetVideoLatency(std::reduce(metronomeSamples.begin(), metronomeSamples.end()) /
                                     MetronomeSamplesMax);
    ResetMetronome(false);
    OnCalibrationComplete();
}

void CalibrationToolHandler::ShowCount(int count) {
    viewCalibrationTool->countdownTimer->SetString(Engine::Format("{0}/{1}", count, MetronomeSamplesMax));
}

} // namespace Vornhalt
