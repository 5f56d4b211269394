#pragma once

#include "engine/input/InputPlayer.h"
#include "input/icons/ControllerIconMap.h"

namespace Vornhalt {

/// Finds the glyphs of actions. Every miss is logged and gives `ControllerIconMap::ErrorSprite`.
class ControllerIconMapCollection final : public Engine::Asset {
public:
    using Sprites = std::vector<Ref<Engine::Sprite>>;

    static ControllerIconMapCollection& Instance();
    /// The first binding of the action's pole on any of the player's controllers of exactly that type.
    static std::optional<Engine::Binding> TryGetActionElementMap(const Engine::InputPlayer& player,
                                                                 ControlType controlType, int actionId,
                                                                 Engine::Pole axisContribution);

    void Describe(Engine::Fields& fields) override;

    /// The first whose mask overlaps; unset when none does.
    Ref<ControllerIconMap> GetIconMapFromControlType(ControlType controlType) const;
    /// For the kind of controller that anybody used last: as the player has it bound, or else by default.
    Ref<Engine::Sprite> GetIcon(Ref<Engine::InputPlayer> player, int mapCategoryId, int actionId,
                                Engine::Pole axisContribution) const;
    /// On each of the system player's controllers, in their order and each glyph once. Never empty.
    Sprites GetAllIcons(int actionId, Engine::Pole axisContribution) const;

private:
    /// Logs when there is none.
    Ref<ControllerIconMap> RequireIconMap(ControlType controlType) const;
    Sprites GetBoundIcons(const Engine::InputPlayer& player, int actionId, Engine::Pole pole) const;
    Sprites GetDefaultIcons(const Engine::InputPlayer& player, int actionId, Engine::Pole pole) const;

    std::vector<Ref<ControllerIconMap>> controllerMapsArray;
};

} // namespace Vornhalt
