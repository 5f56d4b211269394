#pragma once

#include "engine/core/NameHash.h"
#include "framework/validation/PVBehaviour.h"

#include <array>
#include <list>
#include <memory>

namespace Engine {
class Animator;
}

namespace Vornhalt::Tovrask {
class GlobalSettings;
}

namespace Vornhalt {

class IPlaybackSource;
class ViewCalibrationTool;

/// What a calibration against music is taken with.
struct InputCalibrationMeasurement {
    Ref<IPlaybackSource> musicPlayer;
    float bpm = 0;
    std::list<double> registeredTimestamps;
};

/// Sounds a cowbell once a second, and makes the mean distance of ten taps from it the video latency of the
/// settings that are being edited.
class CalibrationToolHandler final : public PVBehaviour {
public:
    enum class CalibrationState { Timer, Music };

    /// Seconds.
    static constexpr double MetronomeDelay = 1;
    static constexpr int MetronomeSamplesMax = 10;
    // The tick's animator triggers.
    static constexpr int AnimatorHashTriggeIn = Engine::NameHash("In");
    static constexpr int AnimatorHashTriggerOut = Engine::NameHash("Out");
    static constexpr int AnimatorHashTriggerOutInstantly = Engine::NameHash("OutInstantly");

    /// Whether anybody tapped in this update, with a finger, the mouse, a key or a pad.
    static bool IsInputApplied();

    void Describe(Engine::Fields& fields) override;

    /// Leaves it idle. `activeAnimator`, which may be unset, moves the tick.
    void Init(CalibrationState state, float bpm, float evaluationBpm,
              std::shared_ptr<Tovrask::GlobalSettings> pendingSettings, Ref<Engine::Animator> activeAnimator);
    /// Drops the taps so far, and starts or stops the cowbell.
    void ResetMetronome(bool isActivated = false);
    /// From now on taps count.
    void StartTiming() { isMetronomeMeasuring = true; }
    void StopTiming() { isMetronomeMeasuring = false; }

    void AnimateTickPickup(int triggerHash = AnimatorHashTriggeIn);
    void TransitionOut() { AnimateTickPickup(AnimatorHashTriggerOut); }
    void PlayClickEffect();
    /// From 0, where the tick enters, to 1, where it leaves.
    void UpdateUITickPosition(float t);

    /// After each tap that counts.
    Event<> OnTick;
    /// After the last, before its `OnTick`.
    Event<> OnCalibrationComplete;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override;
    void RecordTap();
    void Complete();
    void ShowCount(int count);

    Ref<Engine::SceneObject> clickEffectTemplate;

    Ref<ViewCalibrationTool> viewCalibrationTool;
    Ref<IPlaybackSource> activeMusicPlayer;
    CalibrationState currentCalibrationState = CalibrationState::Timer;
    float bpm = 60;
    std::shared_ptr<Tovrask::GlobalSettings> pendingSettings;
    Ref<Engine::Animator> calibrationAnimator;
    InputCalibrationMeasurement inputMeasurement;
    Ref<Engine::SceneObject> clickEffect;

    /// Seconds from the nearest cowbell; below 0 is early.
    std::array<double, MetronomeSamplesMax> metronomeSamples{};
    int metronomeSamplesIndex = 0;
    /// Seconds since the last cowbell was due, and how long after that it sounded.
    double metronomeTime = 0;
    double metronomeForwardOffset = 0;
    bool isMetronomeActive = false;
    bool isMetronomeMeasuring = false;
};

} // namespace Vornhalt
