#pragma once

#include "framework/Vocabulary.h"
#include "framework/validation/PVBehaviour.h"

#include <span>

namespace Vornhalt {

class StripedSprite;

/// A striped bar that lights up from its middle with the boost meter, and dances to the song's spectrum.
class HUDPumpMeter final : public PVBehaviour {
public:
    // What a stripe's state can be.
    static constexpr float ready = 0;
    static constexpr float filling = 1;
    static constexpr float dark = 2;

    void Describe(Engine::Fields& fields) override;

    /// `currentValue` is the boost meter. Throws `std::out_of_range` when it has no stripes.
    void UpdateBeat(double songTime, float secondsPerBeat, std::span<const float> spectrum,
                    float currentValue, bool isBoosting);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void LightStripes(float percent, bool isBoosting);

    int stripeCount = 32;
    Ref<StripedSprite> pumpRenderer;
    float size = 2;
    float baseScale = 0.3f;
    float falloffSpeed = 0.016f; ///< In each call.

    std::vector<float> state;
    std::vector<float> amount;
    std::vector<float> spectrogramValues;
};

} // namespace Vornhalt
