#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {

class Graphic;
class Selectable;

/// Where the selection goes from a selectable.
struct Navigation {
    enum class Mode {
        None,      ///< Nowhere, and neither a press nor automatic navigation selects it.
        Automatic, ///< To the nearest interactable one in that direction.
        Explicit,  ///< To the targets below, interactable or not.
    };

    Mode mode = Mode::Automatic;
    Ref<Selectable> left, up, right, down;
};

/// A control that can be hovered, pressed and selected anywhere in its rectangle, and that shows its state by
/// tinting a graphic. An override of any of its callbacks calls the base's.
class Selectable : public UiComponent,
                   public HoverHandler,
                   public PressHandler,
                   public SelectHandler,
                   public MoveHandler {
public:
    /// The first that navigation could reach, in the frontmost canvas that has one.
    static Ref<Selectable> First();

    void Describe(Fields& fields) override;
    bool CatchesPointer() const override { return true; }

    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag, and those of the groups that it is in.
    bool IsInteractable() const;

    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& newColors);

    SelectionState State() const;
    /// Shows its state anew, after a change to something that the state depends on.
    void RefreshState();

    /// Makes it the selection of the current event system, if there is one.
    void Select();
    Ref<Selectable> Neighbour(MoveDirection direction) const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;

    Navigation navigation;
    /// What is tinted; when unset at creation, the first graphic of its own object.
    Ref<Graphic> targetGraphic;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAncestryChanged() override { RefreshState(); }

    /// Called whenever the state or its colours may have changed.
    virtual void ShowState(SelectionState state, bool isInstant);

private:
    bool IsNavigable() const;
    Ref<Selectable> Nearest(glm::vec2 direction) const;
    void SetFlag(bool& flag, bool value);

    ColorBlock colors;
    bool interactable = true;
    bool isHovered = false;
    bool isPressed = false;
    bool isSelected = false;
    bool isShowingState = false;
};

} // namespace Engine
