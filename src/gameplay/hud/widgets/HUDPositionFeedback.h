#pragma once

#include "framework/Vocabulary.h"
#include "framework/validation/PVBehaviour.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Vornhalt {

/// A player's place as a number with a raised ending: "1" and "ST".
class HUDPositionFeedback final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Moves the number into the corner of that player's view that is nearest the other players.
    void SetPlayer(int i, int playerCount, Color color);
    /// Counts from 0; a negative place hides the number.
    void SetPosition(int pos);

    Ref<Engine::Text> text;
    Ref<Engine::Text> superScript;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    std::vector<float> scales{1, 1, 1, 1}; ///< Of the number, by place.
    std::optional<int> lastPos;
};

} // namespace Vornhalt
