/*
 * Collects host events as they arrive and turns them, once per update in `Phase::Input`, into the
 * state that the free functions below return. Mouse motion is kept twice: `reportedMouse` takes
 * the events, and `mouse` is the copy that readers see. Buttons and keys go to `Controllers`,
 * fingers to the `TouchTracker`, and the left mouse button to both.
 */
#include "engine/input/Input.h"

#include "engine/input/Controllers.h"
#include "engine/input/InputMapping.h"
#include "engine/input/TouchTracker.h"
#include "engine/scene/System.h"

#include <algorithm>
#include <utility>

namespace Engine::Input {
namespace {

struct MouseMotion {
    glm::vec2 position{0};
    glm::vec2 wheel{0};
};

/// Gathers the host's events and takes the snapshot that the whole update reads.
class InputSystem final : public System {
public:
    void OnHostEvent(const HostEvent& event) override {
        // The lambda is compiled for each alternative of the event, so each needs an `On` that
        // accepts it, even one that does nothing.
        std::visit([this](const auto& alternative) { On(alternative); }, event);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Input)
            return;
        // The order matters: `LetMouseTouch` reads the mouse position and the button state set by
        // the two steps before it, and its reports must reach the tracker before that steps.
        // Actions and key listeners come after the controllers have been stepped.
        StepMouse();
        controllers.Step();
        LetMouseTouch();
        touchTracker.Step();
        InputMapping::Current().Step();
        controllers.AnnounceKeys();
    }

    TouchTracker touchTracker;
    MouseMotion mouse;
    bool hasMouse = false;

private:
    void On(const MouseMoveEvent& event) { MoveMouse(event.position); }
    void On(const WheelEvent& event) { reportedMouse.wheel += event.notches; }
    void On(const FingerEvent& event) { touchTracker.Report(event); }
    void On(const PadPluggedEvent& event) { controllers.Plug(event.pad, event.info); }
    void On(const PadUnpluggedEvent& event) { controllers.Unplug(event.pad); }
    void On(const PadEvent& event) { controllers.Report(event); }
    void On(const QuitEvent&) {}

    void On(const KeyEvent& event) {
        if (event.scancode != static_cast<int>(Key::None))
            controllers.Keyboard().Report(event.scancode, event.isDown);
    }

    void On(const MouseButtonEvent& event) {
        MoveMouse(event.position);
        controllers.Mouse().Report(static_cast<int>(event.button), event.isDown);
        // The mouse may move on before the update. Pressed at (10, 10) and dragged to (50, 10),
        // the touch still begins at (10, 10) and moves by 40 in the next update.
        if (event.button == MouseButton::Left && event.isDown)
            pressPosition = event.position;
    }

    /// The releases that happen in another window are never reported.
    void On(const FocusEvent& event) {
        if (event.hasFocus)
            return;
        // Once canceled, a finger takes no further reports, so the release of the left button that
        // follows can't turn its touch into an ended one.
        touchTracker.CancelAll();
        for (const Ref<Controller> controller : controllers.All())
            controller->ReleaseAll();
    }

    void MoveMouse(glm::vec2 position) {
        // The first position is also published at once; otherwise `HasMouse` would be true while
        // `MousePosition` still gave the origin.
        if (!std::exchange(hasMouse, true))
            mouse.position = position;
        reportedMouse.position = position;
        controllers.Mouse().ReportActivity();
    }

    void StepMouse() {
        mouse = reportedMouse;
        // The wheel adds up between updates and starts again from zero, while the position stays
        // until the next report.
        reportedMouse.wheel = {};
        if (mouse.wheel != glm::vec2(0))
            controllers.Mouse().ReportActivity();
    }

    void LetMouseTouch() {
        using enum FingerEvent::Kind;
        const ButtonState left = State(MouseButton::Left);
        if (left.down)
            touchTracker.Report({TouchTracker::mouseFinger, Down, pressPosition});
        // The last position is reported as a move even on release, because `Up` alone would not
        // let the tracker show a final drag before the end.
        if (left.held || left.up)
            touchTracker.Report({TouchTracker::mouseFinger, Move, mouse.position});
        if (left.up)
            touchTracker.Report({TouchTracker::mouseFinger, Up, mouse.position});
    }

    Controllers& controllers = Controllers::Current();
    MouseMotion reportedMouse;
    glm::vec2 pressPosition{0};
};

ENGINE_SYSTEM(InputSystem);

} // namespace

std::span<const Touch> Touches() {
    return Global<InputSystem>().touchTracker.Touches();
}

bool AnyTouchBegan() {
    return std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

ButtonState State(Key key) {
    return Controllers::Current().Keyboard().State(static_cast<int>(key));
}

ButtonState State(MouseButton button) {
    return Controllers::Current().Mouse().State(static_cast<int>(button));
}

glm::vec2 MousePosition() {
    return Global<InputSystem>().mouse.position;
}

bool HasMouse() {
    return Global<InputSystem>().hasMouse;
}

glm::vec2 Wheel() {
    return Global<InputSystem>().mouse.wheel;
}

} // namespace Engine::Input
