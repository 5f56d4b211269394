/*
 * Fetches a label's text when it is enabled, or waits for the string database first if it is set
 * to. While it waits, `OnEnable` schedules itself again at short intervals, and disabling the
 * label cancels the pending try. Once the text is there, it is put in capitals and formatted as
 * configured, then remembered so that it can be recognised later.
 */
#include "ui/localization/UILocalizationLabel.h"

#include "engine/content/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "framework/time/DelayedAction.h"
#include "ui/localization/Globalizer.h"

namespace Vornhalt {
namespace {

constexpr float secondsBetweenTries = 0.1f;

bool CanFormat(std::string_view format) {
    try {
        Engine::Format(format, "test");
        return true;
    } catch (const Engine::FormatError&) {
        return false;
    }
}

} // namespace

ENGINE_REGISTER(UILocalizationLabel);

void UILocalizationLabel::Describe(Engine::Fields& fields) {
    fields("StringID", StringID);
    fields("formatString", formatString);
    fields("upperCase", upperCase);
    fields("EnableWhenStringDatabaseIsvalid", EnableWhenStringDatabaseIsvalid);
}

void UILocalizationLabel::OnValidation(const OperationResultHandler&) {
    // Tested apart from `CanFormat`, since a format can be valid and still have no place for the
    // text.
    const bool hasPlaceForText = formatString.find("{0}") != std::string::npos;
    AssertTrue(!StringID.empty(), "String ID");
    AssertTrue(formatString.empty() || (hasPlaceForText && CanFormat(formatString)), "Format string");
    label = GetElement<Engine::Text>();
}

void UILocalizationLabel::OnEnable() {
    // Forgets the previous try, whether it is still pending or has just led here, so that no more
    // than one is scheduled.
    CancelRetry();
    if (EnableWhenStringDatabaseIsvalid && !ApplicationSession::Current().stringDatabase) {
        label->SetString("");
        onEnableDelayedId =
            DelayedAction::UnscaledTime().Delay(secondsBetweenTries, {this, &UILocalizationLabel::OnEnable});
    } else {
        ApplyStrings();
    }
}

void UILocalizationLabel::ApplyStrings() {
    std::string text = Engine::ReplaceAll(ApplicationSession::Current().GetString(StringID), "<br>", "\n");
    if (text.empty()) {
        // The label still shows the finished text of an earlier run. Going on would format it
        // twice: with "[{0}]", "[Play]" would become "[[Play]]".
        if (label->String() == lastWritten)
            return;
        text = label->String();
    }
    // Comes before the formatting, so letters that belong to the format keep their case.
    if (upperCase)
        text = Globalizer::ToUpper(text);
    lastWritten = formatString.empty() ? text : Engine::Format(formatString, text);
    label->SetString(*lastWritten);
}

void UILocalizationLabel::CancelRetry() {
    if (onEnableDelayedId)
        DelayedAction::UnscaledTime().Remove(std::exchange(onEnableDelayedId, std::nullopt));
}

} // namespace Vornhalt
