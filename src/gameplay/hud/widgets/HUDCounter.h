#pragma once

#include "gameplay/hud/widgets/HUDLabel.h"

#include <optional>

namespace Vornhalt {

/// A label that counts to each number it is given, through the format that its text was authored with.
class HUDCounter final : public HUDLabel {
public:
    void Describe(Engine::Fields& fields) override;

    /// The number that it counts to.
    float CounterValue() const { return targetValue; }
    /// Counts on from the previous such number; while its object is inactive, it only takes note.
    void SetCounterValue(float value);
    float CurrentDisplayedValue() const { return currentValue; }
    /// Shows nothing by itself.
    void SetValue(float value) { currentValue = value; }

    /// Activates its object afresh and counts between the two.
    void AnimateValue(float fromValue, float toValue, bool round, std::string_view format);
    void AnimateValue(float fromValue, float toValue, bool round, std::string_view format, float duration);

    float currentValue = 0;
    bool Round = true;
    /// Scaled seconds.
    float CountDuration = 0.1f;
    /// Runs once, when a count next ends.
    Action OnComplete;

private:
    struct Count {
        float from;
        float duration;
        float elapsed = 0;
    };

    void OnAwake() override;
    void OnUpdate() override;
    void Display(float value);
    std::string Formatted(float value) const;

    float targetValue = 0;
    std::optional<Count> countRoutine;
};

} // namespace Vornhalt
