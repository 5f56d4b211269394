#pragma once

#include "ui/widgets/values/UIInteractableButton.h"

namespace Vornhalt {

/// A number in a range, stepped by the menu direction and shown in a label. Subclasses also draw it.
class UIButtonSlider : public UIInteractableButton {
public:
    void Describe(Engine::Fields& fields) override;

    void OnPopulation() override;
    void ButtonUpdate() override;

    float Value() const { return value; }
    /// Within the range that it has. A value within 1 of the present one divided by the step counts as 0.
    virtual void SetValue(float newValue);
    virtual void SetValue(float newValue, float min, float max);

    /// The step.
    float incrementValue = 1;
    /// "{0}" is the value, and "{stringId}" the text of `stringId`.
    std::string textFormat;
    std::string stringId;

protected:
    void OnValidation(const OperationResultHandler&) override { UpdateHandle(); }
    virtual void UpdateHandle() { UpdateText(); }

    /// Where the value stands in its range, from 0 to 1, and the same in the direction that it is drawn in.
    float Share() const { return Engine::InverseLerp(minValue, maxValue, value); }
    float DrawnShare() const { return invertDirection ? 1 - Share() : Share(); }
    void Step(bool isDown) { SetValue(value + (isDown ? -incrementValue : incrementValue)); }

private:
    void OnModelChanged(float newValue);
    void UpdateText();

    bool isVertical = true;
    bool invertDirection = true;
    bool inputIsVertical = false;
    float value = 0;
    float minValue = 0;
    float maxValue = 1;

    std::optional<std::string> localizedTextFormat;
};

} // namespace Vornhalt
