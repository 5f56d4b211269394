#pragma once

#include "framework/validation/PVBehaviour.h"
#include "input/multitouch/FingerSession.h"

#include <array>

namespace Engine {
class Camera;
}

/// Touchable objects in 3D scenes: each update follows up to 14 fingers, casts each through the input
/// cameras into the physics scene, and tells the `InputListener` under it when it is pressed, slid onto or
/// off, and released inside or outside. It runs where a scene holds an `InputUpdater`.
namespace Vornhalt::MultiTouch {

class InputCamera;

/// Calls its handlers when fingers press, slide onto or off, or are lifted from the collider on its object.
class InputListener : public PVBehaviour {
public:
    using InputHandler = Callback<void(FingerSession&)>;

    void PressInside(FingerSession& finger);
    void SlideIn(FingerSession& finger);
    void SlideOut(FingerSession& finger);
    void ReleaseInside(FingerSession& finger);
    void ReleaseOutside(FingerSession& finger);
    void ClearCallbacks();

    bool IsInside(const FingerSession& finger) const;

    /// Pressed or slid onto it, and not yet released.
    std::vector<FingerSession*> associatedFingers;
    /// Over it now.
    std::vector<FingerSession*> insideFingers;
    InputHandler onPressed;
    InputHandler onReleaseInside;
    InputHandler onReleaseOutside;
    InputHandler onSlideIn;
    InputHandler onSlideOut;

protected:
    void OnValidation(const OperationResultHandler&) override {}
    virtual void OnReleaseInside(FingerSession& finger) { onReleaseInside(finger); }
    virtual void OnReleaseOutside(FingerSession& finger) { onReleaseOutside(finger); }
    virtual void OnPressed(FingerSession& finger) { onPressed(finger); }
    virtual void OnSlideIn(FingerSession& finger) { onSlideIn(finger); }
    virtual void OnSlideOut(FingerSession& finger) { onSlideOut(finger); }

private:
    void Associate(FingerSession& finger);
    void Dissociate(FingerSession& finger);
};

/// Lets fingers reach listeners through the camera on its object, while it is enabled.
class InputCamera final : public Engine::Component {
public:
    /// The listener that the point's ray hits first, if any.
    Ref<InputListener> Raycast(glm::vec2 screenPos) const;

    Ref<Engine::Camera> targetCamera;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Moves the fingers on, once an update.
class InputUpdater final : public Engine::Component {
private:
    void OnUpdate() override;
};

/// The fingers and the input cameras.
namespace InputCameraManager {

inline constexpr int MAX_TOUCHES = 14;

/// Finger ids 0 to 13.
std::array<FingerSession, MAX_TOUCHES>& allFingersessions();
std::vector<Ref<InputCamera>>& allInputCameraBehaviours();

void AddInputCamera(InputCamera& camera);
void RemoveInputCamera(InputCamera& camera);
/// The listeners hit through each enabled camera, in the cameras' order.
std::vector<Ref<InputListener>> Raycast(glm::vec2 position);
Ref<InputListener> RaycastOne(glm::vec2 position);
/// By depth, the highest first.
void SortCameras();
void RemoveNullCameras();
void GenerateInput();

} // namespace InputCameraManager

} // namespace Vornhalt::MultiTouch
