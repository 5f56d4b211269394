/*
 * Stores a clamped state and shows it as the fill of an image.
 */
#include "gameplay/hud/widgets/HUDMeter.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDMeter);

void HUDMeter::OnCreate() {
    meterImage = Owner().GetComponent<Engine::Image>();
    // A state that was set before the image was known has only been stored, so it is applied now.
    SetMeterState(meterState);
}

void HUDMeter::SetMeterState(float state) {
    meterState = Engine::Clamp01(state);
    if (meterImage)
        meterImage->SetFillAmount(meterState);
}

} // namespace Vornhalt
