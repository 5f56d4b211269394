#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Vornhalt {

/// The meter that fills around a glyph while its button is held to skip a cutscene.
class UISkipIndicator final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Fits glyph and meter to the controller that was used last.
    void Setup();
    /// From 0 to 1.
    void SetProgress(float progress);

private:
    void OnValidation(const OperationResultHandler& handler) override;

    /// The meter around a pad's button, and that around a key.
    Ref<Engine::Sprite> Circle;
    Ref<Engine::Sprite> Square;
    Ref<Engine::Image> SkipMeter;
    Ref<Engine::Image> Icon;
};

} // namespace Vornhalt
