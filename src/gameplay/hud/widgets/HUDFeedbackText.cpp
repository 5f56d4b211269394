/*
 * Writes a percentage and a message, then moves both by `MoveVector` in a routine that steps once
 * per update and calls back at the end.
 */
#include "gameplay/hud/widgets/HUDFeedbackText.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/hud/widgets/HUDElement.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDFeedbackText);

void HUDFeedbackText::Describe(Engine::Fields& fields) {
    fields("MoveDuration", MoveDuration);
    fields("MoveVector", MoveVector);
}

void HUDFeedbackText::OnValidation(const OperationResultHandler& /*handler*/) {
    textPercentage = GetElement<Engine::Text>("*/TextPercentage");
    textFeedback = GetElement<Engine::Text>("*/TextFeedback");
}

void HUDFeedbackText::SetFeedbackText(std::string_view percentage, std::string_view message) {
    textPercentage->SetString(percentage);
    textFeedback->SetString(message);
}

// The percentage needs only digits and the sign, while the message may use any of the shared
// letters.
void HUDFeedbackText::PreloadFonts() const {
    textPercentage->PrepareGlyphs("0123456789%");
    textFeedback->PrepareGlyphs(hudGlyphs);
}

Routine HUDFeedbackText::Float(glm::vec3 origin, Action onComplete) {
    // With a duration of zero the loop is skipped, so the text jumps to its end and `onComplete`
    // runs at once.
    for (float elapsed = 0; elapsed < MoveDuration;) {
        elapsed += Engine::Time::Delta();
        // Clamped because the last step mostly overshoots: 1.46 of 1.45 seconds counts as 1.
        Transform().SetLocalPosition(origin + MoveVector * Engine::Clamp01(elapsed / MoveDuration));
        co_yield nextStep;
    }
    Transform().SetLocalPosition(origin + MoveVector);
    onComplete();
}

} // namespace Vornhalt
