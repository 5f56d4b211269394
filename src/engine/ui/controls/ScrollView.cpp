/*
 * Scrolls along one axis, measured in depths from the view's top or left edge. The content's own
 * position is the only record of how far it is scrolled, so moves made by other code are taken up
 * as they are. Dragging places the content directly, while the late update measures the drag's
 * velocity or, without a drag, glides and springs back. It then follows a new selection and
 * exchanges values with the scroll bar, in that order.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

// Rates of exponential decay, per second.
constexpr float friction = 2.5f;
constexpr float frictionBeyondEnd = 30;
constexpr float springBack = 14;
constexpr float velocitySmoothing = 20;

// In units of the view's space per second; the step below is in those units, and the handle is a
// share of the track.
constexpr float slowestGlide = 5;
constexpr float smallestStep = 0.01f;
constexpr float shortestHandle = 0.05f;

/// How far the content follows a pointer that has gone this far beyond its end: ever less, and never by more
/// than the limit.
float Stretch(float beyond, float limit) {
    // With a limit of 100, 50 beyond gives 25 and 1000 beyond gives about 48, nearing half the
    // limit. The test for 0 also avoids 0 / 0 when the limit is 0.
    return beyond == 0 ? 0 : beyond * limit / (2 * std::abs(beyond) + limit);
}

} // namespace

ENGINE_REGISTER(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("scrollbar", scrollbar);
    fields("horizontal", isHorizontal);
    fields("followSelection", followsSelection);
    fields("wheelStep", wheelStep);
}

float ScrollView::Scrolled() const {
    return -Extent(*content).first;
}

float ScrollView::Range() const {
    const auto [start, end] = Extent(*content);
    // Content 500 long in a view of 200 can scroll by 300; content shorter than the view gives 0.
    return std::max(0.f, end - start - RectTransform().Size()[Axis()]);
}

void ScrollView::ScrollTo(float distance) {
    velocity = 0;
    MoveContent(Clamp(distance, 0, Range()));
}

void ScrollView::Reveal(const Engine::RectTransform& rect) {
    // Pending layouts would otherwise move the rectangle after it was measured.
    Layout::Flush();
    const auto [start, end] = Extent(rect);
    // In a view of 200, a rectangle at depths 250 to 300 scrolls by 100 and one at -30 to 20 by
    // -30. One in full view gives 0, and one longer than the view is aligned by its start.
    ScrollTo(Scrolled() + std::min(start, std::max(0.f, end - RectTransform().Size()[Axis()])));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragged = true;
    velocity = 0;
    grip = Scrolled() + PointerDepth(event).value_or(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<float> depth = PointerDepth(event);
    // Disabling the view ends the drag, so later moves of the same pointer are ignored until a new
    // drag begins.
    if (!depth || !isDragged)
        return;
    // Keeps the gripped point of the content under the pointer. In a view of 200, a wanted -100 is
    // 100 before the start and shows as about -33.
    const float wanted = grip - *depth;
    const float within = Clamp(wanted, 0, Range());
    MoveContent(within + Stretch(wanted - within, RectTransform().Size()[Axis()] / 2));
}

void ScrollView::OnWheel(const PointerEvent& event) {
    ScrollTo(Scrolled() + (event.wheel.x * isHorizontal - event.wheel.y) * wheelStep);
}

void ScrollView::OnLoaded() {
    UiComponent::OnLoaded();
    // `MoveContent` adds distances in the view's space to the anchored position, so no other
    // transform may lie between the two.
    if (!content || content->Transform().Parent().Get() != &Transform())
        throw std::invalid_argument("The \"content\" of a scroll view must be one of its children");
}

void ScrollView::OnDisable() {
    isDragged = false;
    velocity = 0;
}

void ScrollView::OnLateUpdate() {
    if (!content)
        return;
    Layout::Flush();
    const float seconds = Time::UnscaledDelta();
    // A frame without time is skipped, as the distance would be divided by 0. The measured
    // velocity is what the glide starts from when the drag ends.
    if (!isDragged)
        Glide(seconds);
    else if (seconds > 0)
        velocity = Lerp(velocity, (Scrolled() - lastScrolled) / seconds, velocitySmoothing * seconds);
    if (followsSelection)
        FollowSelection();
    if (scrollbar)
        SyncScrollbar();
    // Taken after the moves above, so that they don't count towards the next frame's drag
    // velocity.
    lastScrolled = Scrolled();
}

float ScrollView::Depth(glm::vec2 point) const {
    const Rect view = RectTransform().LocalRect();
    return isHorizontal ? point.x - view.x : view.Max().y - point.y;
}

std::pair<float, float> ScrollView::Extent(const Engine::RectTransform& rect) const {
    // By local poses, which stay exact however the view itself is scaled or wherever it stands.
    const auto depthOf = [&](glm::vec2 corner) {
        glm::vec3 point(corner, 0);
        for (Ref place = rect.Transform(); place && place.Get() != &Transform(); place = place->Parent())
            point = place->LocalPosition() + place->LocalRotation() * (place->LocalScale() * point);
        return Depth(glm::vec2(point));
    };
    // Depth grows downwards while y grows upwards, so in a vertical view the Max corner is the
    // nearer one.
    return std::minmax({depthOf(rect.LocalRect().Min()), depthOf(rect.LocalRect().Max())});
}

std::optional<float> ScrollView::PointerDepth(const PointerEvent& event) const {
    const std::optional<glm::vec2> point = Canvas::ScreenToLocal(RectTransform(), event.position);
    return point ? std::optional(Depth(*point)) : std::nullopt;
}

void ScrollView::MoveContent(float distance) {
    // Scrolling on moves the content left or up, against the direction in which depth grows.
    const glm::vec2 onwards = isHorizontal ? glm::vec2(-1, 0) : glm::vec2(0, 1);
    content->SetAnchoredPosition(content->AnchoredPosition() + onwards * (distance - Scrolled()));
}

void ScrollView::Glide(float seconds) {
    if (const Ref<EventSystem> system = EventSystem::Current(); system && system->IsPointerPressed())
        velocity = 0;
    const float moved = Scrolled() + velocity * seconds;
    const float within = Clamp(moved, 0, Range());
    // The part beyond an end shrinks exponentially, whatever the frame rate: about half of it is
    // gone after 0.05 seconds.
    const float beyond = (moved - within) * std::exp(-springBack * seconds);
    // Content at rest is not touched.
    if (velocity != 0 || std::abs(beyond) > smallestStep)
        MoveContent(within + beyond);
    velocity *= std::exp(-(beyond != 0 ? frictionBeyondEnd : friction) * seconds);
    if (std::abs(velocity) < slowestGlide)
        velocity = 0;
}

void ScrollView::FollowSelection() {
    const Ref<EventSystem> system = EventSystem::Current();
    const Ref<SceneObject> selected = system ? system->Selected() : nullptr;
    // Remembered before the other tests, so a selection is followed once at most and the user can
    // scroll away from it afterwards.
    if (std::exchange(lastSelected, selected) == selected || !selected ||
        !selected->Transform().IsChildOf(content->Transform()))
        return;
    // What a finger selects must not move away from under it.
    if (!system->IsPointerPressed())
        Reveal(Engine::RectTransform::Of(*selected));
}

void ScrollView::SyncScrollbar() {
    const float range = Range();
    const auto flipped = [this](float fraction) { return isHorizontal ? fraction : 1 - fraction; };
    // A value other than the one last shown means that the bar was moved since, so it is applied
    // before the lines below overwrite it.
    if (shownBarValue && *shownBarValue != scrollbar->Value())
        ScrollTo(flipped(scrollbar->Value()) * range);

    const float view = RectTransform().Size()[Axis()];
    scrollbar->Owner().SetActive(range > smallestStep);
    // A view of 200 with a range of 300 fills 0.4 of the track. A vertical bar is at 1 when
    // nothing is scrolled, hence the flip.
    scrollbar->SetSize(std::max(view / (view + range), shortestHandle));
    scrollbar->SetValue(flipped(InverseLerp(0, range, Scrolled())));
    // Read back, since the bar may have clamped the value, and a difference would pass for a move
    // by the user.
    shownBarValue = scrollbar->Value();
}

} // namespace Engine
