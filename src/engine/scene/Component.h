#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {

class SceneObject;
class Transform;

/// The callbacks that recur while a component is running.
enum class Tick { FixedUpdate, Update, LateUpdate };
inline constexpr int tickCount = 3;

/// A piece of behaviour or data on a scene object. Its constructor only sets defaults: it has no owner yet.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner; }
    Engine::Transform& Transform() const;
    /// Its object's name.
    const std::string& Name() const final;

    /// Its own flag; "enabled" in content and in clips.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Takes the routine's first step inside the call and then one in each later update, also while the
    /// component is disabled, until it ends or the object is deactivated. Gives it back, to be stopped by.
    /// On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lower goes first; components of one order go in the order of their creation.
    virtual int UpdateOrder() const { return 0; }

protected:
    /// Once, inside the call that first makes its object active, enabled or not. Every component of the tree
    /// that is being activated is created before any of them is enabled.
    virtual void OnCreate() {}
    /// Whenever it starts and stops being active and enabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, just before its first update.
    virtual void OnStart() {}
    /// Only on a component that was created.
    virtual void OnDestroy() {}
    /// While active and enabled.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}

    /// Its object, or an ancestor, got another parent. Also on components that have not been created.
    virtual void OnAncestryChanged() {}
    /// Its object's children were added to, removed from or reordered. Likewise.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Engine::Transform;
    friend class Scheduler;

    enum class Stage : std::uint8_t { New, Creating, Created, Destroyed };

    // Reaching one of these tells the scheduler not to visit the class again, so no override may call them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void Dismantle() final;
    void CreateIfDue();
    void EnableOrDisableIfDue();
    void DestroyIfCreated();

    SceneObject* owner = nullptr;
    std::vector<Routine> routines;
    Stage stage = Stage::New;
    bool isEnabled = true;
    bool isRunning = false;
    bool hasStarted = false;
    bool isListed[tickCount] = {};
};

} // namespace Engine
