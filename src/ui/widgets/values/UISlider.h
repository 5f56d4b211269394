#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Vornhalt {

/// Shows a value as a handle between two arrows. It takes no input.
class UISlider final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    float Value() const { return value; }
    void SetValue(float newValue) { SetValue(newValue, minValue, maxValue); }
    void SetValue(float newValue, float min, float max);

private:
    void OnValidation(const OperationResultHandler& handler) override;

    bool isVertical = true;
    bool invertDirection = true;
    float minValue = 0;
    float maxValue = 1;
    std::string textFormat;

    Ref<Engine::RectTransform> arrow1;
    Ref<Engine::RectTransform> arrow2;
    Ref<Engine::RectTransform> handle;
    Ref<Engine::Text> text;
    float value = 0;
};

} // namespace Vornhalt
