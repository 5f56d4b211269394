/*
 * Fades a button and its text by scaling the alpha of colours sampled beforehand. `Fade` just
 * records direction, start and duration; `OnUpdate` then works out the opacity each frame until
 * the curve reaches 1. The samples stay untouched during a fade, so the scaling does not build up
 * from frame to frame.
 */
#include "ui/widgets/buttons/ButtonColorController.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"

namespace Vornhalt {

using Engine::ColorBlock;

ENGINE_REGISTER(ButtonColorController);

void ButtonColorController::Describe(Engine::Fields& fields) {
    fields("tween", tween);
    fields.AddMethod("FadeIn", this, &ButtonColorController::FadeIn);
    fields.AddMethod("FadeOut", this, &ButtonColorController::FadeOut);
}

void ButtonColorController::Sample() {
    sampledColorBlock = button->Colors();
    sampledTextColor = text->color;
}

void ButtonColorController::Fade(float duration, Transition direction) {
    // Stores the direction and compares the former one, so repeating a request does not restart a
    // fade under way.
    if (std::exchange(transition, direction) == direction)
        return;
    fadeStarted = Engine::Time::Unscaled();
    fadeDuration = duration;
    isFading = true;
}

void ButtonColorController::OnCreate() {
    button = Owner().GetComponent<Engine::Button>();
    text = Owner().GetComponentInChildren<Engine::Text>(Engine::Inactive::Include);
    // Needs both references above, so it comes last.
    Sample();
}

void ButtonColorController::OnUpdate() {
    if (!isFading)
        return;
    const float elapsed = Engine::Time::Unscaled() - fadeStarted;
    // A duration of 0 takes the branch with 1, which avoids dividing by zero and ends the fade in
    // one update if the curve ends at 1.
    const float progress = tween.Evaluate(elapsed < fadeDuration ? elapsed / fadeDuration : 1);
    // Fading out over 2 seconds, after 1 second with a curve value of 0.5, gives opacity 0.5: a
    // sampled alpha of 0.8 becomes 0.4.
    const float opacity = transition == Transition::Out ? 1 - progress : progress;

    ColorBlock colors = sampledColorBlock;
    for (const auto color :
         {&ColorBlock::normal, &ColorBlock::highlighted, &ColorBlock::pressed, &ColorBlock::disabled})
        (colors.*color).a *= opacity;
    button->SetColors(colors);
    text->color = sampledTextColor.WithAlpha(sampledTextColor.a * opacity);
    // Judged by the curve's value, not by time: a curve that ends below 1 keeps the update
    // running.
    isFading = progress < 1;
}

} // namespace Vornhalt
