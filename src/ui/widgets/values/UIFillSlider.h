#pragma once

#include "ui/widgets/values/UIButtonSlider.h"

namespace Engine {
class RectTransform;
}

namespace Vornhalt {

/// A slider that is a bar filled from the left. A click steps it towards the pointer.
class UIFillSlider final : public UIButtonSlider {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void UpdateHandle() override;
    void OnClicked(std::optional<float> x) override;

    float fillerPadding = 0;

    Ref<Engine::RectTransform> leftAnchor;
    Ref<Engine::RectTransform> rightAnchor;
    Ref<Engine::RectTransform> filler;
};

} // namespace Vornhalt
