#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Image;
}

namespace Vornhalt {

/// Fills the image on its own object.
class HUDMeter final : public Engine::Component {
public:
    float MeterState() const { return meterState; }
    /// Clamped to 0..1.
    void SetMeterState(float state);

private:
    void OnCreate() override;

    float meterState = 0;
    Ref<Engine::Image> meterImage;
};

} // namespace Vornhalt
