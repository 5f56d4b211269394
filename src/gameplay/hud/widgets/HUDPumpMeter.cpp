/*
 * Turns the spectrum into the height of each stripe and the boost meter into its light, then hands
 * both lists to the renderer. Validation sizes the lists before the first beat is shown.
 */
#include "gameplay/hud/widgets/HUDPumpMeter.h"

#include "engine/content/Fields.h"
#include "gameplay/hud/widgets/StripedSprite.h"
#include "gameplay/scoring/BattleHandler.h"
#include "gameplay/scoring/PlayerStatistics.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDPumpMeter);

namespace {

/// Lights the outermost stripes a little before the meter is full.
constexpr float overshoot = 1.1f;

} // namespace

void HUDPumpMeter::Describe(Engine::Fields& fields) {
    fields("stripeCount", stripeCount);
    fields("pumpRenderer", pumpRenderer);
    fields("size", size);
    fields("baseScale", baseScale);
    fields("falloffSpeed", falloffSpeed);
}

void HUDPumpMeter::OnValidation(const OperationResultHandler& /*handler*/) {
    // One entry for each stripe in all three, since the loops below index them by stripe.
    for (std::vector<float>* values : {&state, &amount, &spectrogramValues})
        values->assign(std::max(stripeCount, 0), 0);
}

void HUDPumpMeter::UpdateBeat(double /*songTime*/, float /*secondsPerBeat*/, std::span<const float> spectrum,
                              float currentValue, bool isBoosting) {
    PlayerStatistics::GetAverageishInBuckets(spectrum, spectrogramValues);
    // A stripe rises at once but sinks by at most `falloffSpeed` a call: with 0.1, a stripe at 0.8
    // whose new level is 0.3 goes to 0.7.
    for (int i = 0; i < stripeCount; ++i)
        amount[i] = std::max(amount[i] - falloffSpeed, baseScale + std::abs(spectrogramValues[i] * size));
    LightStripes(currentValue * overshoot, isBoosting);
    if (pumpRenderer)
        pumpRenderer->SetStateAndAmount(state, amount);
}

void HUDPumpMeter::LightStripes(float percent, bool isBoosting) {
    const float half = stripeCount * 0.5f;
    // `percent` already includes the overshoot here, and a running boost keeps the ready look
    // however low it falls.
    const float lit = percent < BattleHandler::BOOST_ACTIVATION_THRESHOLD && !isBoosting ? filling : ready;
    // Lights from the middle outwards, in mirrored pairs: of 8 stripes, 0.5 lights 2 to 5. The
    // test for more than 0 keeps the middle dark on an empty meter, where its limit is 0.
    for (int i = 0; i <= half; ++i)
        state[i] = state[stripeCount - 1 - i] = percent > 0 && percent >= 1 - i / half ? lit : dark;
}

} // namespace Vornhalt
