#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

class Animator;
class AnimatorParameters;

/// Code that a state, or a whole controller, carries. It is shared by all animators of that controller.
class AnimatorBehaviour : public Asset {
public:
    /// The animator enters the state, or starts on the controller.
    virtual void OnEnter(Animator&) {}
    /// The animator leaves the state for another.
    virtual void OnExit(Animator&) {}
};

/// A test of one parameter: "In", "!Left", "Level=2", "x>0.5".
struct AnimatorCondition {
    enum class Test { IsSet, Equal, Greater, Less };

    int parameter = noNameHash;
    Test test = Test::IsSet;
    float value = 0;
    bool isNegated = false;

    /// Throws `std::invalid_argument`.
    static AnimatorCondition Parse(std::string_view written);

    bool Holds(const AnimatorParameters& parameters) const;
};

struct AnimatorTransition {
    std::string to;
    /// All must hold.
    std::vector<AnimatorCondition> when;
    /// The normalised time from which it can be taken: 0 when it has conditions, or else 1.
    std::optional<float> after;
    /// Seconds of cross-fade.
    float fade = 0;

    /// The index of the state `to`.
    int target = 0;

    void Describe(Fields& fields);

    float EarliestTime() const { return after.value_or(when.empty() ? 1 : 0); }
};

struct AnimatorState {
    std::string name;
    int nameHash = noNameHash;
    Motion motion;
    float speed = 1;
    /// Plays the tracks from the end to the start.
    bool reverse = false;
    std::vector<AnimatorTransition> transitions;
    std::vector<Ref<AnimatorBehaviour>> behaviours;

    void Describe(Fields& fields);
};

/// A state machine of motions, which starts in its first state. docs/content/animation.md shows how it is
/// written.
class AnimatorController final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The index of the state, if there is one.
    std::optional<int> FindState(int nameHash) const;

    std::vector<AnimatorState> states;
    /// Those from any state, which are tried first.
    std::vector<AnimatorTransition> transitions;
    std::vector<Ref<AnimatorBehaviour>> behaviours;

private:
    void OnLoaded() override;
    void Resolve(std::vector<AnimatorTransition>& list) const;
};

} // namespace Engine
