/*
 * Turns the engine's touches into calls on listeners. Once an update, GenerateInput tidies and
 * sorts the cameras, then ends, begins or moves each finger, using RaycastOne to find the listener
 * under it. The link between a finger and a listener is kept on both sides, in the finger's
 * uiItems and the listener's associatedFingers, so the two have to change together. Fingers and
 * cameras live in one global Manager.
 */
#include "input/multitouch/MultiTouch.h"

#include "engine/core/Global.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt::MultiTouch {
namespace {

struct Manager {
    // FingerSession needs an id to be constructed, so the index sequence builds each element in
    // place with its own index as finger id. Listeners keep raw pointers to these elements, so the
    // array has to stay where it is.
    std::array<FingerSession, InputCameraManager::MAX_TOUCHES> fingers = [] {
        return [&]<std::size_t... id>(std::index_sequence<id...>) {
            return std::array<FingerSession, sizeof...(id)>{FingerSession(static_cast<int>(id))...};
        }
        (std::make_index_sequence<InputCameraManager::MAX_TOUCHES>());
    }();
    std::vector<Ref<InputCamera>> cameras;
};

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

template <class T>
bool RemoveIfThere(std::vector<T>& list, const T& item) {
    return std::erase(list, item) > 0;
}

bool IsOver(Engine::TouchPhase phase) {
    return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}

// The listener under the finger hears first, as a release inside; those still in uiItems then get
// a release outside, the latest added first.
void EndFinger(FingerSession& finger) {
    if (const Ref<InputListener> hit = InputCameraManager::RaycastOne(finger.GetPosition()))
        hit->ReleaseInside(finger);
    // The listener under the finger has left the list already.
    const std::vector<Ref<InputListener>> pressed = finger.uiItems;
    // Walks a copy, because ReleaseOutside erases from uiItems. The second lookup skips a listener
    // that a handler has meanwhile taken off the finger.
    for (auto listener = pressed.rbegin(); listener != pressed.rend(); ++listener)
        if (*listener && std::ranges::find(finger.uiItems, *listener) != finger.uiItems.end())
            (*listener)->ReleaseOutside(finger);
    finger.EndSession();
}

// A finger pressed on A, slid to B and lifted there gives: A pressed, B slid in, A slid out, B
// released inside, A released outside. The new listener hears before the old one, so for a moment
// the finger is inside both.
void MoveFinger(FingerSession& finger) {
    const Ref<InputListener> hit = InputCameraManager::RaycastOne(finger.GetPosition());
    if (hit && !hit->IsInside(finger))
        hit->SlideIn(finger);
    const std::vector<Ref<InputListener>> pressed = finger.uiItems;
    for (const Ref<InputListener>& listener : pressed)
        if (listener && listener->IsInside(finger) && listener != hit)
            listener->SlideOut(finger);
}

} // namespace

ENGINE_REGISTER(InputListener);
ENGINE_REGISTER(InputCamera);
ENGINE_REGISTER(InputUpdater);

void InputListener::Associate(FingerSession& finger) {
    AddOnce(associatedFingers, &finger);
    AddOnce(finger.uiItems, Ref<InputListener>(this));
}

// Runs before the release handlers, so that a handler already finds the finger gone from all three
// lists.
void InputListener::Dissociate(FingerSession& finger) {
    RemoveIfThere(associatedFingers, &finger);
    RemoveIfThere(insideFingers, &finger);
    RemoveIfThere(finger.uiItems, Ref<InputListener>(this));
}

void InputListener::PressInside(FingerSession& finger) {
    AddOnce(associatedFingers, &finger);
    AddOnce(insideFingers, &finger);
    AddOnce(finger.uiItems, Ref<InputListener>(this));
    OnPressed(finger);
}

void InputListener::SlideIn(FingerSession& finger) {
    AddOnce(insideFingers, &finger);
    Associate(finger);
    OnSlideIn(finger);
}

// Only the inside mark goes. The association stays, so the listener still gets its release when
// the finger is lifted elsewhere.
void InputListener::SlideOut(FingerSession& finger) {
    RemoveIfThere(insideFingers, &finger);
    OnSlideOut(finger);
}

void InputListener::ReleaseInside(FingerSession& finger) {
    Dissociate(finger);
    OnReleaseInside(finger);
}

void InputListener::ReleaseOutside(FingerSession& finger) {
    Dissociate(finger);
    OnReleaseOutside(finger);
}

void InputListener::ClearCallbacks() {
    onPressed = onReleaseInside = onReleaseOutside = onSlideIn = onSlideOut = nullptr;
}

bool InputListener::IsInside(const FingerSession& finger) const {
    return std::ranges::find(insideFingers, &finger) != insideFingers.end();
}

void InputCamera::OnEnable() {
    targetCamera = Owner().GetComponent<Engine::Camera>();
    InputCameraManager::AddInputCamera(*this);
}

void InputCamera::OnDisable() {
    targetCamera = nullptr;
    InputCameraManager::RemoveInputCamera(*this);
}

// Needs targetCamera to be set; the manager's raycasts test that before calling.
Ref<InputListener> InputCamera::Raycast(glm::vec2 screenPos) const {
    Engine::Ray ray = targetCamera->ScreenPointToRay(screenPos);
    // Moves the start back by one length of the direction, so colliders just behind the camera's
    // own ray origin can be hit too. The reach counts from the moved start: with clip planes at
    // 0.5 and 100 it is 99.5.
    ray.origin -= ray.direction;
    const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(
        ray, targetCamera->farClip - targetCamera->nearClip, targetCamera->cullingMask);
    // The first collider decides: one without a listener hides any listener behind it.
    return hit ? hit->collider->Owner().GetComponent<InputListener>() : nullptr;
}

void InputUpdater::OnUpdate() {
    InputCameraManager::GenerateInput();
}

std::array<FingerSession, InputCameraManager::MAX_TOUCHES>& InputCameraManager::allFingersessions() {
    return Engine::Global<Manager>().fingers;
}

std::vector<Ref<InputCamera>>& InputCameraManager::allInputCameraBehaviours() {
    return Engine::Global<Manager>().cameras;
}

void InputCameraManager::AddInputCamera(InputCamera& camera) {
    allInputCameraBehaviours().push_back(&camera);
}

void InputCameraManager::RemoveInputCamera(InputCamera& camera) {
    std::erase(allInputCameraBehaviours(), Ref<InputCamera>(&camera));
}

std::vector<Ref<InputListener>> InputCameraManager::Raycast(glm::vec2 position) {
    std::vector<Ref<InputListener>> hits;
    for (const Ref<InputCamera>& camera : allInputCameraBehaviours())
        if (camera && camera->targetCamera && camera->targetCamera->IsEnabled())
            if (const Ref<InputListener> hit = camera->Raycast(position))
                hits.push_back(hit);
    return hits;
}

// The first camera that finds a listener wins, so the order made by SortCameras settles overlaps.
// A camera that finds none passes the point on to the next.
Ref<InputListener> InputCameraManager::RaycastOne(glm::vec2 position) {
    for (const Ref<InputCamera>& camera : allInputCameraBehaviours())
        if (camera && camera->targetCamera && camera->targetCamera->IsEnabled())
            if (const Ref<InputListener> hit = camera->Raycast(position))
                return hit;
    return nullptr;
}

void InputCameraManager::SortCameras() {
    // The sort is stable, so cameras of equal depth keep their order from one update to the next.
    std::ranges::stable_sort(allInputCameraBehaviours(), std::greater<>(),
                             [](const Ref<InputCamera>& camera) { return camera->targetCamera->depth; });
}

void InputCameraManager::RemoveNullCameras() {
    std::erase_if(allInputCameraBehaviours(), [](const Ref<InputCamera>& camera) { return !camera; });
}

void InputCameraManager::GenerateInput() {
    // Has to run once an update: a second call would measure from the position just stored and
    // give a delta of 0.
    MouseEmulatedFingerSession::UpdateMousePos();
    // The cameras that are gone first, since sorting reads every camera's depth.
    RemoveNullCameras();
    SortCameras();
    for (FingerSession& finger : allFingersessions()) {
        // A touch that has vanished from the engine's list also reads as Ended, so it is released
        // here. isActive, cleared by EndFinger, keeps the release from repeating in later updates.
        if (finger.isActive && IsOver(finger.phase()))
            EndFinger(finger);
        switch (finger.phase()) {
        case Engine::TouchPhase::Began:
            finger.isActive = true;
            if (const Ref<InputListener> hit = RaycastOne(finger.GetPosition()))
                hit->PressInside(finger);
            break;
        case Engine::TouchPhase::Moved:
            MoveFinger(finger);
            break;
        default:
            break;
        }
    }
}

} // namespace Vornhalt::MultiTouch
