/*
 * Turns touches, the mouse and navigation input into events on scene objects, and holds the
 * selection. Enabled systems share one list, and only the one at its front handles input. Within a
 * round, lost fingers are released first, then come touches, the mouse and navigation. Handlers
 * may select, disable or destroy things at any point, so state is stored before events are sent
 * and checked again after them.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/Dispatch.h"

namespace Engine {
namespace {

// The front of the first list is the current system; enabling appends to it and disabling removes
// from it. The second is the working copy of `ProcessAll`.
struct RunningEventSystems {
    std::vector<Ref<EventSystem>> currentFirst;
    std::vector<Ref<EventSystem>> due;
};

Ref<SceneObject> Frontmost(glm::vec2 position) {
    const auto hits = Global<Canvases>().Raycast(position);
    return hits.empty() ? nullptr : hits.front();
}

} // namespace

ENGINE_REGISTER(EventSystem);

Ref<EventSystem> EventSystem::Current() {
    const auto& systems = Global<RunningEventSystems>().currentFirst;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::SetCurrent(Ref<EventSystem> system) {
    auto& systems = Global<RunningEventSystems>().currentFirst;
    // Moves it to the front and keeps the order of the others: choosing C in A, B, C gives C, A,
    // B. A system that isn't enabled is not in the list, so nothing changes.
    if (const auto found = std::ranges::find(systems, system); found != systems.end())
        std::rotate(systems.begin(), found, found + 1);
}

void EventSystem::ProcessAll() {
    RunningEventSystems& running = Global<RunningEventSystems>();
    // Handlers may enable or disable systems, which would change the list during the loop.
    running.due = running.currentFirst;
    for (const Ref<EventSystem>& system : running.due)
        if (system && system->IsActiveAndEnabled())
            Guarded(system.Get(), "UI events", [&] { system->Process(); });
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(glm::vec2 position) {
    const auto hits = Global<Canvases>().Raycast(position);
    // Copied, because the span lasts only until the next raycast.
    return {hits.begin(), hits.end()};
}

void EventSystem::Describe(Fields& fields) {
    input.Describe(fields);
    fields("sendNavigationEvents", sendNavigationEvents);
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    if (object == selected)
        return;
    // The new selection is in place before the old one hears of it, so a handler that asks sees
    // the new one.
    SendEvent(std::exchange(selected, object), &SelectHandler::OnDeselect);
    // A handler of `OnDeselect` may have selected something else, which then stands.
    if (selected == object)
        SendEvent(object, &SelectHandler::OnSelect);
}

bool EventSystem::IsPointerPressed() const {
    return std::ranges::any_of(fingers, &Pointer::IsPressed);
}

void EventSystem::Process() {
    // Asked when its turn comes, since a system earlier in the round may have changed which one is
    // current.
    if (Current().Get() != this)
        return;
    ReleaseLostFingers();
    for (const Touch& touch : Input::Touches())
        if (touch.fingerId < fingerCount)
            ProcessTouch(touch);
    if (Input::HasMouse())
        ProcessMouse();
    if (sendNavigationEvents)
        ProcessNavigation();
}

void EventSystem::OnEnable() {
    Global<RunningEventSystems>().currentFirst.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Global<RunningEventSystems>().currentFirst, Ref(this));
}

void EventSystem::ProcessTouch(const Touch& touch) {
    Pointer& finger = fingers[touch.fingerId];
    const bool begins = touch.phase == TouchPhase::Began;
    // A touch whose beginning this system did not handle is ignored until it ends.
    if (!begins && !finger.IsPressed())
        return;

    pointerPosition = touch.position;
    // A cancelled touch counts as over nothing, so its release below finds no object.
    const Ref<SceneObject> hit = touch.phase == TouchPhase::Canceled ? nullptr : Frontmost(touch.position);
    // For a touch made by the mouse, `ProcessMouse` does the hovering.
    if (!touch.isMouse)
        finger.Hover(hit, touch.position);
    if (begins) {
        // Comes before the press, in which a control may select itself.
        DeselectUnlessHit(hit);
        finger.Press(hit, touch.position);
    } else {
        finger.MoveTo(touch.position);
    }
    if (touch.IsOver()) {
        finger.Release(hit);
        finger.Hover(nullptr, touch.position);
    }
}

void EventSystem::ProcessMouse() {
    const glm::vec2 position = Input::MousePosition();
    const Ref<SceneObject> hit = Frontmost(position);
    // A hidden cursor hovers over nothing, but its buttons and wheel still act on what it hits.
    cursor.Hover(Screen::IsCursorVisible() ? hit : nullptr, position);

    for (auto& [button, pointer] : otherButtons) {
        const ButtonState state = Input::State(button);
        // A button that is no longer held but shows no release in this frame was let go unseen,
        // and is released over nothing.
        if (state.down)
            pointer.Press(hit, position);
        else if (pointer.IsPressed() && !state.held)
            pointer.Release(state.up ? hit : nullptr);
    }
    // Goes to the nearest ancestor that handles the wheel, so a button inside a scroll view
    // scrolls the view.
    if (Input::Wheel() != glm::vec2(0))
        SendEvent(FindHandler<WheelHandler>(hit), &WheelHandler::OnWheel,
                  PointerEvent{.position = position, .wheel = Input::Wheel()});
}

void EventSystem::ProcessNavigation() {
    if (const std::optional<MoveDirection> direction = input.Move()) {
        // Without an active selection, a move picks the first control instead of moving on from
        // one.
        if (selected && selected->IsActiveInHierarchy())
            SendEvent(selected, &MoveHandler::OnMove, *direction);
        else if (const Ref<Selectable> first = Selectable::First())
            SetSelected(first->Owner());
    }
    if (input.IsSubmitDown())
        SendEvent(selected, &SubmitHandler::OnSubmit);
    else if (input.IsCancelDown())
        SendEvent(selected, &CancelHandler::OnCancel);
}

/// Those that were lifted while this system was not reading the input.
void EventSystem::ReleaseLostFingers() {
    const std::span<const Touch> touches = Input::Touches();
    for (int id = 0; id < fingerCount; ++id) {
        const auto touch = std::ranges::find(touches, id, &Touch::fingerId);
        // A touch that begins under the id of a pressed finger is a new one, so the old press must
        // end before `ProcessTouch` starts the next.
        if (fingers[id].IsPressed() && (touch == touches.end() || touch->phase == TouchPhase::Began)) {
            fingers[id].Release(nullptr);
            fingers[id].Hover(nullptr, pointerPosition);
        }
    }
}

void EventSystem::DeselectUnlessHit(Ref<SceneObject> hit) {
    // Compares the handler rather than the hit itself: pressing a label inside the selected button
    // keeps the button selected, while pressing empty space clears the selection.
    if (FindHandler<SelectHandler>(hit) != selected)
        SetSelected(nullptr);
}

} // namespace Engine
