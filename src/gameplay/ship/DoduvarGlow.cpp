/*
 * Dims and shifts a glow according to the height of the ship mount found above it in the
 * hierarchy. The start records the resting colour and height, and each update works from those, so
 * the changes do not add up from frame to frame.
 */
#include "gameplay/ship/DoduvarGlow.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "gameplay/ship/ShipMount.h"

namespace Vornhalt {
namespace {

constexpr Engine::PropertyId tintColor = "_TintColor";

} // namespace

ENGINE_REGISTER(DoduvarGlow);

void DoduvarGlow::Describe(Engine::Fields& fields) {
    fields("fadeRatio", fadeRatio);
}

void DoduvarGlow::OnStart() {
    shipMount = Owner().GetComponentInParent<ShipMount>();
    material = Owner().GetComponent<Engine::Renderer>()->OwnMaterial();
    color = material->GetColor(tintColor);
    y = Transform().LocalPosition().y;
}

void DoduvarGlow::OnUpdate() {
    if (!shipMount)
        return;
    const float height = shipMount->Transform().LocalPosition().y;
    // At a height of 2.5 and a fadeRatio of 10, a quarter of the way to transparent.
    material->SetColor(tintColor, Engine::Lerp(color, color.WithAlpha(0), height / fadeRatio));
    const glm::vec3 position = Transform().LocalPosition();
    // Half the height is taken off: at 4, the glow sits 2 below its resting place in its parent's
    // space.
    Transform().SetLocalPosition({position.x, y - height / 2, position.z});
}

} // namespace Vornhalt
