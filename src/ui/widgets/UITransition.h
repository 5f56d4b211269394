#pragma once

#include "framework/validation/PVBehaviour.h"

#include <optional>

namespace Engine {
class Animator;
}

namespace Vornhalt {

/// Sends a menu element in and out, through its animator's triggers and the flag "Left" for the side. Delays
/// are unscaled; a trigger asked for while it is disabled waits until it is enabled.
class UITransition final : public PVBehaviour {
public:
    /// The triggers of all transitions: the one validated last names them.
    struct Triggers {
        int AnimatorHashTriggerIn = 0;
        int AnimatorHashTriggerOut = 0;
        int AnimatorHashTriggerInInstantly = 0;
        int AnimatorHashTriggerOutInstantly = 0;
    };
    static const Triggers& Hashes();
    static std::string GetNameFromHash(int hash);

    void Describe(Engine::Fields& fields) override;

    /// Whether it was last sent in, however far the animation is.
    bool IsIn() const { return isIn; }

    void In(bool left) { In(0, left); }
    void Out(bool left) { Out(0, left); }
    void In(float delay, bool left);
    void Out(float delay, bool left);
    /// These leave the animator's speed as it is.
    bool InInstantly(bool left);
    bool OutInstantly(bool left);

    /// A delayed firing carries out whatever was asked for last. Only another delay cancels it.
    void Animate(int triggerHash, float delay, bool left);
    /// Of two triggers in one update only the later stays set.
    void TriggerNowOrOnEnable(bool left, int triggerHash);
    void CancelTrigger(int triggerHash);

    /// Moves an animator that runs on scaled time while that stands still.
    void ManualUnscaledUpdate();
    bool IsAnimating() const;
    bool GetIsPlayingNonLoopedAnimation() const;

    float speed = 1;

private:
    struct Request {
        int triggerHash = 0;
        bool left = false;
    };

    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override;
    void OnDisable() override { isStarted = false; }
    void Fire();

    std::string AnimatorPath;
    std::string InTriggerName = "In";
    std::string OutTriggerName = "Out";
    std::string InInstantlyTriggerName = "InInstantly";
    std::string OutInstantlyTriggerName = "OutInstantly";

    Ref<Engine::Animator> animator;
    bool isIn = false;
    bool isStarted = false;
    Request latest;
    float latestSpeed = 1;
    std::optional<Request> heldBack;
    std::optional<int> lastAnimationId;
    std::optional<int> lastTriggerFrame;
    int lastTriggerHash = 0;
};

} // namespace Vornhalt
