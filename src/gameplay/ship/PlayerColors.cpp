/*
 * Applies a player's colour to parts of a ship, either by tinting a material of the renderer's own
 * or by picking a prepared one by its palette index. Another player's ship is handled apart: its
 * glows are looked up at validation and tinted in `Setup`.
 */
#include "gameplay/ship/PlayerColors.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "flow/session/PlayerSetting.h"
#include "framework/math/HSBColor.h"
#include "world/trails/LineTrails.h"

namespace Vornhalt {

ENGINE_REGISTER(SetPlayerColor);
ENGINE_REGISTER(PlayerColor);
ENGINE_REGISTER(PlayerColorMaterialSwitcher);
ENGINE_REGISTER(MultiplayerShip);

void PlayerColor::Describe(Engine::Fields& fields) {
    fields("ColorName", ColorName);
}

void PlayerColor::SetColor(Color color) {
    Owner().GetComponent<Engine::Renderer>()->OwnMaterial().SetColor(ColorName, color);
}

void PlayerColorMaterialSwitcher::Describe(Engine::Fields& fields) {
    fields("Materials", Materials);
}

void PlayerColorMaterialSwitcher::SetColor(Color color) {
    // Throws `std::out_of_range` if there are fewer materials than the palette index needs, so
    // both lists must grow together.
    const Ref<Engine::Material> material = Materials.at(GetIndex(color));
    Owner().GetComponent<Engine::Renderer>()->SetSharedMaterial(material);
    // The trail is optional and takes the same material as the renderer.
    if (const Ref<LineTrails> trail = Owner().GetComponent<LineTrails>())
        trail->SetMaterial(material);
}

int PlayerColorMaterialSwitcher::GetIndex(Color color) {
    const auto& palette = PlayerSetting::colors;
    if (const auto same = std::ranges::find(palette, color); same != palette.end())
        return same - palette.begin();

    int best = 0;
    float leastExcess = 3;
    for (int i = 0; i < std::ssize(palette); ++i) {
        // The colour's own sum is the same in each comparison, so the entry with the largest sum
        // wins: a colour summing to 1 scores 0.5 against an entry of 0.5 and -1 against one of 2.
        // On a tie the earlier entry stays.
        const Color difference = color - palette[i];
        const float excess = difference.r + difference.g + difference.b;
        if (excess < leastExcess) {
            leastExcess = excess;
            best = i;
        }
    }
    return best;
}

void MultiplayerShip::OnValidation(const OperationResultHandler& /*handler*/) {
    glowCockpit = GetElement<Engine::MeshRenderer>("*/GlowCockpit");
    glowMeter = GetElement<Engine::MeshRenderer>("*/GlowMeter");
}

void MultiplayerShip::Setup(Color color, std::string_view /*name*/) {
    HSBColor pale(color);
    // Halving the saturation pales the colour but keeps its hue: 0.8 becomes 0.4.
    pale.s /= 2;
    for (const Ref<Engine::MeshRenderer>& glow : {glowCockpit, glowMeter})
        glow->OwnMaterial().SetColor("_TintColor", pale.ToColor());
}

} // namespace Vornhalt
