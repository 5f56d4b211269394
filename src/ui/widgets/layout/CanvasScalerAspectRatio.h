#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class CanvasScaler;
}

namespace Vornhalt {

/// Has the canvas scaler beside it match the width on narrow screens and the height on wide ones.
class CanvasScalerAspectRatio final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool Enabled = false;
    float aspectLimit = 1.6842105f;
    float BelowLimit = 0;
    float AboveLimit = 1;

    Ref<Engine::CanvasScaler> canvasScaler;
};

} // namespace Vornhalt
