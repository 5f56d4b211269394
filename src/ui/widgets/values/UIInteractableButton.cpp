/*
 * Passes clicks of the enclosing button on to OnClicked, thinned out and with the pointer's x if a
 * touch caused them.
 */
#include "ui/widgets/values/UIInteractableButton.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace Vornhalt {

void UIInteractableButton::Describe(Engine::Fields& fields) {
    fields("textComponent", textComponent);
}

void UIInteractableButton::OnStart() {
    if (const Ref<Engine::Button> button = Owner().GetComponentInParent<Engine::Button>())
        button->onClick.Add(this, &UIInteractableButton::AcceptClick);
}

void UIInteractableButton::AcceptClick() {
    constexpr float shortestGap = 0.1f;
    const float now = Engine::Time::Unscaled();
    // Only accepted clicks set the time, so a fast series is thinned and not blocked: after one at
    // 1.00, 1.05 is dropped and 1.12 passes.
    if (lastClick && now - *lastClick < shortestGap)
        return;
    lastClick = now;

    const std::span<const Engine::Touch> touches = Engine::Input::Touches();
    // A finger that has just been lifted marks a click by touch; without one, OnClicked gets no
    // position.
    const auto lifted = std::ranges::find_if(touches, &Engine::Touch::IsOver);
    const std::optional<glm::vec2> point =
        lifted != touches.end()
            ? Engine::Canvas::ScreenToLocal(Engine::RectTransform::Of(Owner()), lifted->position)
            : std::nullopt;
    OnClicked(point ? std::optional(point->x) : std::nullopt);
}

} // namespace Vornhalt
