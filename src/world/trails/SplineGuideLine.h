#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// Pulses the tint of the renderer beside it, with pauses of random length.
class SplineGuideLine final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsHidden() const { return isHidden; }
    void Show();
    void Hide();

private:
    void OnCreate() override { SetOpacity(isHidden ? 0 : color.a); }
    void OnLateUpdate() override;
    void SetOpacity(float alpha) const;

    /// "Color" in content.
    Color color = Color::white;
    bool isHidden = false;
    /// Between two pulses.
    bool isDown = true;
    float timer = 0;
    float downTime = 0;
};

} // namespace Vornhalt
