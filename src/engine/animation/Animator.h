#pragma once

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/Playback.h"
#include "engine/core/NameHash.h"

namespace Engine {

class AnimatorController;
class Rig;
struct AnimatorState;
struct AnimatorTransition;

/// The name of a parameter or state, given as text or as its `NameHash`.
struct AnimatorName {
    constexpr AnimatorName(int hash) : hash(hash) {}
    constexpr AnimatorName(const char* name) : hash(NameHash(name)) {}
    constexpr AnimatorName(std::string_view name) : hash(NameHash(name)) {}
    AnimatorName(const std::string& name) : hash(NameHash(name)) {}

    int hash;
};

struct AnimatorStateInfo {
    int nameHash = noNameHash;
    /// How many times its motion has played. It stays at 1 or above once that has ended, and is 1 from the
    /// start in a state that takes no time.
    float normalizedTime = 1;
    bool loops = false;
};

/// Runs a controller's state machine on its object's tree, taking at most one transition an update. While
/// the object is inactive it ignores what it is told, and it then starts afresh; disabling only pauses it.
class Animator final : public Playback {
public:
    void Describe(Fields& fields) override;

    Ref<AnimatorController> Controller() const { return controller; }
    /// Starts afresh. Throws a `ContentError` when the controller does not fit the tree.
    void SetController(Ref<AnimatorController> newController);

    /// It has a controller and its object is active, which is so before any of the object's callbacks.
    bool IsReady() const;

    /// Stays set until a transition consumes it.
    void SetTrigger(AnimatorName name);
    void ResetTrigger(AnimatorName name) { SetFloat(name, 0); }
    void SetBool(AnimatorName name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(AnimatorName name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(AnimatorName name, float value);
    bool GetBool(AnimatorName name) const { return GetFloat(name) != 0; }
    int GetInteger(AnimatorName name) const;
    float GetFloat(AnimatorName name) const { return parameters.Get(name.hash); }

    /// Jumps to a state. Throws `std::invalid_argument` when there is none of that name.
    void Play(AnimatorName state, float normalizedTime = 0);
    /// During a cross-fade, the state that is being entered.
    AnimatorStateInfo CurrentState() const;

    /// An update by hand, beside the one that it gets while enabled. One of 0 seconds takes a transition.
    void Update(float seconds) { Advance(seconds); }

    float speed = 1;

private:
    void OnLoaded() override { SetController(controller); }
    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float seconds) override;

    void Reset();
    void Start();
    bool TakeTransition();
    const AnimatorTransition* FindTransition() const;
    bool IsOpen(const AnimatorTransition& transition) const;
    void Enter(int state, double seconds, float fade);
    void Pose();
    bool IsMoving() const;
    const AnimatorState& State() const;
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
    void PlayNamed(const std::string& name) { Play(name); }

    Ref<AnimatorController> controller;
    std::shared_ptr<Rig> rig; ///< Its motions are the controller's states, in their order.
    AnimatorParameters parameters;

    int stateIndex = 0;
    double time = 0; ///< In the state's own seconds.
    double eventsRaisedUpTo = 0;
    float fadeSeconds = 0;
    float fadeLeft = 0;
    bool hasStarted = false;
    bool isPosing = false;
};

} // namespace Engine
