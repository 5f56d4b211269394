#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// Runs an action just before its first update, and removes itself.
class ActionOnStart final : public Engine::Component {
public:
    Action onStart;

private:
    void OnStart() override;
};

/// Lets a clip's event switch its object off.
class AnimationOnSetActiveFalse final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void OnSetActiveFalse();
};

/// Leaves its parent just before its first update, staying where it is in the world. Whoever unloads the
/// parent has to put it back first.
class MoveToRootAtStart final : public Engine::Component {
    void OnStart() override;
};

/// Marks an object that only its author needs: it is destroyed as soon as it comes to life.
class DestroyOnAwake : public Engine::Component {
    void OnCreate() override;
};

class RemoveInRuntime final : public DestroyOnAwake {};

/// Destroys its object at the second enabling after its start. Those within one update count once.
class RemoveOnNextEnable final : public Engine::Component {
    void OnEnable() override;
    void OnStart() override { enableCount = 0; }

    int enableCount = 0;
    int lastFrame = 0;
};

} // namespace Vornhalt
