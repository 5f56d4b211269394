#pragma once

#include "engine/scene/Component.h"
#include "framework/UpdateOrders.h"
#include "framework/application/ApplicationStateMachine.h"
#include "framework/modules/SceneRoot.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Vornhalt {

class LevelSceneRoot;
class MusicDefinition;

/// The application's one main loop: it stands in the first scene, outlives it, and updates the state machine.
class ApplicationRunner final : public Engine::Component {
public:
    /// Unset until the first scene has been loaded.
    static Ref<ApplicationRunner> Current();

    void Describe(Engine::Fields& fields) override;
    int UpdateOrder() const override { return UpdateOrders::runner; }

    bool HasFinishedAnimatingSplashes() const;
    /// Switches the objects of the stand-by camera and of the splash logo.
    void SetDummyCameraActive(bool active);
    /// Switches the first camera on its object or below.
    void BackgroundCameraEnable(bool on);

    Applications::ApplicationStateMachine asm_;
    /// Builds the first state; the application's own unless it is set before the runner starts.
    Applications::StateFactory NewStartState;

    // What stays loaded from one game to the next.
    Ref<LevelSceneRoot> currentLevelSceneRoot;
    Ref<MusicDefinition> currentMusicDefinition;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;

    Ref<Engine::Camera> DummyCamera;
    Ref<Engine::Transform> Logo;
    Ref<Engine::Animator> splashAnimator;
    bool isQuitSeen = false;
};

} // namespace Vornhalt
