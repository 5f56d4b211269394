/*
 * Answers where a finger is and what it is doing by looking it up in the engine's touch list at
 * each call. The mouse variant answers from a button and the pointer instead; its delta comes from
 * one state shared by all mouse sessions, which UpdateMousePos has to refresh before it is read.
 */
#include "input/multitouch/FingerSession.h"

#include "engine/core/Enum.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"

#include <fmt/format.h>

namespace Vornhalt::MultiTouch {
namespace {

struct MouseState {
    glm::vec2 mousePosition = MouseEmulatedFingerSession::POS_ERROR;
    glm::vec2 mousePositionDelta{0};
};

} // namespace

std::string FingerSession::ToString() const {
    // The cast is needed because phase() is not const: the lookup behind it may update
    // lastTouchID.
    return fmt::format("[phase={} {} {}]", Engine::EnumName(const_cast<FingerSession*>(this)->phase()),
                       isActive ? "True" : "False", fingerID);
}

const Engine::Touch* FingerSession::FindTouch() {
    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    // The index is only a hint. The list can shrink or change order between updates, so range and
    // id are both checked before it is used.
    if (lastTouchID >= 0 && lastTouchID < std::ssize(touches) && touches[lastTouchID].fingerId == fingerID)
        return &touches[lastTouchID];
    for (int i = 0; i < std::ssize(touches); ++i)
        if (touches[i].fingerId == fingerID) {
            lastTouchID = i;
            return &touches[i];
        }
    return nullptr;
}

glm::vec2 FingerSession::GetDeltaPosition() {
    const Engine::Touch* touch = FindTouch();
    return touch ? touch->delta : glm::vec2(0);
}

glm::vec2 FingerSession::GetPosition() {
    const Engine::Touch* touch = FindTouch();
    return touch ? touch->position : glm::vec2(0);
}

Engine::TouchPhase FingerSession::phase() {
    const Engine::Touch* touch = FindTouch();
    return touch ? touch->phase : Engine::TouchPhase::Ended;
}

void FingerSession::EndSession() {
    isActive = false;
    uiItems.clear();
}

glm::vec2 MouseEmulatedFingerSession::GetDeltaPosition() {
    return Engine::Global<MouseState>().mousePositionDelta;
}

glm::vec2 MouseEmulatedFingerSession::GetPosition() {
    return Engine::Input::MousePosition();
}

Engine::TouchPhase MouseEmulatedFingerSession::phase() {
    const Engine::ButtonState button = Engine::Input::State(static_cast<Engine::MouseButton>(mouseButton));
    if (button.down)
        return Engine::TouchPhase::Began;
    return button.held ? Engine::TouchPhase::Moved : Engine::TouchPhase::Ended;
}

void MouseEmulatedFingerSession::UpdateMousePos() {
    MouseState& mouse = Engine::Global<MouseState>();
    const glm::vec2 now = Engine::Input::MousePosition();
    // The first call has no earlier position and gives 0 instead of a huge jump from POS_ERROR.
    // Later, going from (100, 50) to (103, 48) gives (3, -2).
    mouse.mousePositionDelta = mouse.mousePosition == POS_ERROR ? glm::vec2(0) : now - mouse.mousePosition;
    mouse.mousePosition = now;
}

} // namespace Vornhalt::MultiTouch
