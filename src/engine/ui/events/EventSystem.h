#pragma once

#include "engine/ui/events/NavigationInput.h"
#include "engine/ui/events/Pointer.h"

#include <array>

namespace Engine {

struct Touch;

/// Turns fingers, the mouse and the navigation actions into the events of Handlers.h, and holds the
/// selection. It works at any time scale. Several may run; only the current one reads the input.
class EventSystem : public Component {
public:
    /// The first that was enabled, unless another has been made current; unset when none is running.
    static Ref<EventSystem> Current();
    /// Does nothing unless that one is running.
    static void SetCurrent(Ref<EventSystem> system);
    /// Gives each running event system its `Process`, early in the update.
    static void ProcessAll();

    /// The objects at a screen position that take pointer events, the frontmost first.
    static std::vector<Ref<SceneObject>> RaycastAll(glm::vec2 position);

    void Describe(Fields& fields) override;

    /// It stays selected when it is deactivated or stops being interactable.
    Ref<SceneObject> Selected() const { return selected; }
    /// Sends deselect and then select inside the call, unless the object is selected already.
    void SetSelected(Ref<SceneObject> object);

    /// In screen pixels, where a pointer was last pressed, held or released.
    bool IsPointerPressed() const;

    NavigationInput input;
    /// Whether move, submit and cancel are sent.
    bool sendNavigationEvents = true;

protected:
    // An override of any of these calls the base's.
    virtual void Process();
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int fingerCount = 10;

    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void ProcessNavigation();
    void ReleaseLostFingers();
    void DeselectUnlessHit(Ref<SceneObject> hit);

    Ref<SceneObject> selected;
    std::array<Pointer, fingerCount> fingers;
    Pointer cursor;
    std::array<std::pair<MouseButton, Pointer>, 2> otherButtons{
        {{MouseButton::Right, Pointer(MouseButton::Right)},
         {MouseButton::Middle, Pointer(MouseButton::Middle)}}};
    glm::vec2 pointerPosition{0};
};

} // namespace Engine
