/*
 * Turns timeline time into something a text shows. The time becomes a share of the duration,
 * LerpValue makes a number of it, and the subclass's Show writes that as a string or as the
 * colour's alpha. TextValue stands apart from the timeline and writes its number once.
 */
#include "ui/results/TimelineTexts.h"

#include "engine/ui/graphics/Text.h"
#include "services/profile/VisualPercent.h"
#include "ui/widgets/MenuSound.h"

namespace Vornhalt {

ENGINE_REGISTER(TextValueCounter);
ENGINE_REGISTER(TextAlpha);
ENGINE_REGISTER(TextValue);

void TextValueAction::Describe(Engine::Fields& fields) {
    TimelineAction::Describe(fields);
    fields("From", From);
    fields("To", To);
    fields("Curve", Curve);
    fields("UseCurve", UseCurve);
    fields("startPercent", startPercent);
    fields("endPercent", endPercent);
    fields("minimumPercent", minimumPercent);
    fields("text", text);
}

// A time outside the action leaves the text as it is.
void TextValueAction::SetTime(float time) {
    if (time >= 0 && time <= duration)
        UpdateTime(time);
}

void TextValueAction::LerpValue(float t) {
    if (!text)
        return;
    const float minimum = minimumPercent.Value();
    const float eased = UseCurve ? Curve.Value().Evaluate(t) : t;
    // With a minimum of 0.2, a stretch from 0 to 1 and values from 0 to 100, a `t` of 0.1 is
    // raised to 0.2 and shows 0, while 0.6 is halfway from 0.2 to 1 and shows 50.
    const float percent = std::max(minimum, Engine::Lerp(startPercent.Value(), endPercent.Value(), eased));
    const float share = minimum < 1 ? Engine::InverseLerp(minimum, 1, percent) : percent;
    Show(*text, Engine::Lerp(From.Value(), To.Value(), share));
}

void TextValueCounter::Describe(Engine::Fields& fields) {
    TextValueAction::Describe(fields);
    fields("OverrideFormatWithVisualPercent", OverrideFormatWithVisualPercent);
    fields("format", format);
    fields("playSound", playSound);
}

void TextValueCounter::Show(Engine::Text& target, float value) {
    const std::string shown =
        OverrideFormatWithVisualPercent ? ToVisualPercentString(value) : Engine::Format(format, value);
    // The exchange marks the run as begun and yields the old flag, so the first text of a run is
    // silent.
    if (std::exchange(active, true) && playSound && shown != target.String())
        PlayMenuSound(AudioShortcut::SFX_MENU_RESULT_SCORE_COUNT);
    target.SetString(shown);
}

// The flag is cleared last, because Show sets it again.
void TextValueCounter::Finish(float t) {
    LerpValue(t);
    active = false;
}

void TextAlpha::Show(Engine::Text& target, float value) {
    target.color.a = value;
}

void TextValue::Describe(Engine::Fields& fields) {
    fields("value", value);
    fields("format", format);
}

void TextValue::OnValidation(const OperationResultHandler&) {
    text = GetElement<Engine::Text>();
}

void TextValue::OnStart() {
    text->SetString(Engine::Format(format, value.Value()));
}

} // namespace Vornhalt
