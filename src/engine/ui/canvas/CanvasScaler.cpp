/*
 * Turns a screen size into a scale factor, blending the width and height ratios by `match`.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeInfo.h"

namespace Engine {

ENGINE_REGISTER(CanvasScaler);

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", referenceResolution);
    fields("match", match);
}

float CanvasScaler::ScaleFor(glm::vec2 pixels) const {
    // A screen of 3840x1080 against 1920x1080 gives the ratios 2 and 1: the scale is 2 at match 0,
    // about 1.41 at 0.5, and 1 at 1.
    const glm::vec2 ratio = pixels / referenceResolution;
    return std::pow(ratio.x, 1 - Clamp01(match)) * std::pow(ratio.y, Clamp01(match));
}

void CanvasScaler::OnLoaded() {
    // The negated test also refuses NaN.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0))
        throw std::invalid_argument("\"referenceResolution\" must be above 0");
}

} // namespace Engine
