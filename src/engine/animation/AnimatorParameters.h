#pragma once

#include <vector>

namespace Engine {

/// An animator's triggers, flags and numbers by name hash. One that was never set is 0.
class AnimatorParameters {
public:
    float Get(int name) const;
    /// False when it had that value already.
    bool Set(int name, float value);

    /// A trigger is 1 until a transition consumes it.
    void SetTrigger(int name);
    bool IsPendingTrigger(int name) const;

    void Clear() { parameters.clear(); }

private:
    struct Parameter {
        int name;
        float value = 0;
        bool isTrigger = false;
    };

    Parameter& FindOrAdd(int name);

    std::vector<Parameter> parameters;
};

} // namespace Engine
