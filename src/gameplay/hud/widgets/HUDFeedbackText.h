/*
 * Declares a pair of texts that are filled together and moved as one by a routine.
 */
#pragma once

#include "framework/Vocabulary.h"
#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Text;
}

namespace Vornhalt {

/// A percentage and a message that float away.
class HUDFeedbackText final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    // Sets the words only; `Show` starts the movement.
    void SetFeedbackText(std::string_view percentage, std::string_view message);
    void PreloadFonts() const;
    /// From that local position.
    void Show(glm::vec3 position, Action onComplete) { StartRoutine(Float(position, std::move(onComplete))); }

private:
    void OnValidation(const OperationResultHandler& handler) override;
    Routine Float(glm::vec3 origin, Action onComplete);

    float MoveDuration = 1.45f;
    // The whole way in local units, not a speed, so a longer `MoveDuration` makes the text slower.
    glm::vec3 MoveVector{0};
    Ref<Engine::Text> textPercentage;
    Ref<Engine::Text> textFeedback;
};

} // namespace Vornhalt
