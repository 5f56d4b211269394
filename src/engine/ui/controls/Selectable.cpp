/*
 * Reduces hovering, pressing, selection and interactability to one state and shows it as a tint.
 * Pointer and selection callbacks set flags through `SetFlag`, which refreshes the state on a
 * change and so reaches the virtual `ShowState`. The event system holds the actual selection;
 * `isSelected` only mirrors it. Navigation searches the canvases' pointer catchers for the next
 * control to select.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

/// The point that far from the centre of the rectangle towards its edges, in the world.
glm::vec3 WorldPoint(const RectTransform& rect, glm::vec2 towardsEdge) {
    // (0, 1) gives the middle of the top edge, and (0, 0) the centre.
    return rect.Transform().TransformPoint({rect.LocalRect().Center() + towardsEdge * rect.Size() / 2.f, 0});
}

} // namespace

ENGINE_REGISTER(Selectable);

Ref<Selectable> Selectable::First() {
    for (const Ref<UiComponent>& catcher : Global<Canvases>().PointerCatchers())
        if (const Ref<Selectable> selectable = catcher.As<Selectable>();
            selectable && selectable->IsNavigable())
            return selectable;
    return nullptr;
}

void Selectable::Describe(Fields& fields) {
    const auto refresh = [this] { RefreshState(); };
    fields("interactable", interactable, refresh);
    fields("targetGraphic", targetGraphic);
    fields("colors", colors, refresh);
    fields("navigation", navigation.mode);
    fields("left", navigation.left);
    fields("up", navigation.up);
    fields("right", navigation.right);
    fields("down", navigation.down);
}

void Selectable::SetInteractable(bool value) {
    SetFlag(interactable, value);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::SetColors(const ColorBlock& newColors) {
    if (std::exchange(colors, newColors) != newColors)
        RefreshState();
}

SelectionState Selectable::State() const {
    // The order is the priority: a control that is both selected and hovered shows as Selected,
    // and one that isn't interactable shows as Disabled even while pressed.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (isPressed)
        return SelectionState::Pressed;
    if (isSelected)
        return SelectionState::Selected;
    return isHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::RefreshState() {
    // Changes to fields or ancestry can come while it is disabled, and must not replace the normal
    // tint that `OnDisable` left.
    if (isShowingState)
        ShowState(State(), false);
}

void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::Current())
        system->SetSelected(Owner());
}

Ref<Selectable> Selectable::Neighbour(MoveDirection direction) const {
    // This and the array of explicit targets are indexed by `MoveDirection`, so both must keep its
    // order.
    constexpr glm::vec2 vectors[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    const int index = static_cast<int>(direction);
    if (navigation.mode == Navigation::Mode::Explicit)
        return std::array{navigation.left, navigation.up, navigation.right, navigation.down}[index];
    return navigation.mode == Navigation::Mode::Automatic ? Nearest(vectors[index]) : nullptr;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    SetFlag(isHovered, true);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    SetFlag(isHovered, false);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != MouseButton::Left)
        return;
    SetFlag(isPressed, true);
    // Without navigation it can still be pressed, but the selection stays where it was.
    if (IsNavigable())
        Select();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.button == MouseButton::Left)
        SetFlag(isPressed, false);
}

void Selectable::OnSelect() {
    SetFlag(isSelected, true);
}

void Selectable::OnDeselect() {
    SetFlag(isSelected, false);
}

void Selectable::OnMove(MoveDirection direction) {
    // An explicit target may be inactive; the selection then stays here.
    if (const Ref<Selectable> next = Neighbour(direction); next && next->IsActiveAndEnabled())
        next->Select();
}

void Selectable::OnCreate() {
    UiComponent::OnCreate();
    if (!targetGraphic)
        targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    const Ref<EventSystem> system = EventSystem::Current();
    // Its object may already be the selection, and selecting it again would send no `OnSelect`, so
    // the flag is read from the event system.
    isSelected = system && system->Selected().Get() == &Owner();
    isShowingState = true;
    ShowState(State(), true);
}

void Selectable::OnDisable() {
    // Events reach running components only, so an exit, release or deselection that comes while it
    // is disabled would leave these flags set.
    isShowingState = isHovered = isPressed = isSelected = false;
    // The qualified call goes past overrides in derived classes.
    Selectable::ShowState(SelectionState::Normal, true);
}

void Selectable::ShowState(SelectionState state, bool isInstant) {
    if (targetGraphic)
        targetGraphic->CrossFadeColor(colors.Of(state) * colors.multiplier,
                                      isInstant ? 0 : colors.fadeDuration);
}

bool Selectable::IsNavigable() const {
    return navigation.mode != Navigation::Mode::None && IsInteractable();
}

Ref<Selectable> Selectable::Nearest(glm::vec2 direction) const {
    // Measured from the middle of the edge that faces the direction to the centres of the others.
    const glm::vec3 origin = WorldPoint(RectTransform(), direction);
    const glm::vec3 heading = Transform().TransformDirection({direction, 0});
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<UiComponent>& catcher : Global<Canvases>().PointerCatchers()) {
        const Ref<Selectable> other = catcher.As<Selectable>();
        if (!other || other.Get() == this || !other->IsNavigable())
            continue;
        // Rises with being straight ahead and with being near.
        const glm::vec3 offset = WorldPoint(other->RectTransform(), glm::vec2(0)) - origin;
        // This is the cosine of the angle over the distance, times the heading's length. With a
        // heading of length 1, a control 100 straight ahead scores 0.01; one 100 ahead and 100
        // aside scores 0.005, as does one 200 straight ahead.
        const float score = glm::dot(heading, offset) / SquaredLength(offset);
        // Starting from 0 leaves out what lies behind or exactly sideways. An offset of 0 gives
        // NaN, which fails the comparison too.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

void Selectable::SetFlag(bool& flag, bool value) {
    if (std::exchange(flag, value) != value)
        RefreshState();
}

} // namespace Engine
