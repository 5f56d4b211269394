/*
 * Chooses the glyphs that tell a player which control triggers an action. `GetIcon` gives one
 * glyph for the control type last used, while `GetAllIcons` gathers glyphs over the controllers
 * for the system player. Both try the player's current bindings first, then the default maps, and
 * end with the error sprite, so a caller gets something to draw. Each lookup goes from action to
 * bound element, and from there to a glyph through the icon map of the control type.
 */
#include "input/icons/ControllerIconMapCollection.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/input/InputMapping.h"
#include "engine/render/texture/Sprite.h"
#include "input/ControlTypeHelper.h"
#include "input/RemapInputHelper.h"

#include <ranges>

namespace Vornhalt {
namespace {

using Engine::Binding;
using Engine::Controller;
using Engine::ControllerType;
using Engine::InputMapping;
using Engine::InputPlayer;
using Engine::Pole;
using Engine::Sprite;
using Sprites = ControllerIconMapCollection::Sprites;

constexpr std::string_view notReady = "Remap is not ready! Returning Error Sprite.";

template <class... Args>
void Note(std::string_view pattern, const Args&... args) {
    Engine::Log::Info(Engine::Format(pattern, args...));
}

// Joins the log line and the error sprite, so that a failing lookup can end in one statement.
template <class... Args>
Ref<Sprite> Miss(std::string_view pattern, const Args&... args) {
    Note(pattern, args...);
    return ControllerIconMap::ErrorSprite();
}

// Gives a lazy view that reads the map's own bindings, so the map has to outlive it.
auto BindingsOf(const Engine::ControllerMap& map, int actionId, Pole pole) {
    return map.bindings | std::views::filter([=](const Binding& binding) {
               return binding.actionId == actionId && binding.pole == pole;
           });
}

// Keeps the order of first appearance. Two pads of one family with the same binding show one
// glyph.
void AddOnce(Sprites& sprites, Ref<Sprite> sprite) {
    if (std::ranges::count(sprites, sprite) == 0)
        sprites.push_back(sprite);
}

std::string ControllerNames(const InputPlayer& player) {
    std::string names;
    for (const Ref<Controller> controller : player.HeldControllers())
        names += (names.empty() ? "" : ", ") + controller->Name();
    return names;
}

} // namespace

ENGINE_REGISTER(ControllerIconMapCollection);

ControllerIconMapCollection& ControllerIconMapCollection::Instance() {
    // A reference to the global slot, so the asset loaded by the first call is kept for later
    // ones.
    auto& instance = Engine::Global<Ref<ControllerIconMapCollection>>();
    if (!instance)
        instance = Engine::Assets::Load<ControllerIconMapCollection>(
            Engine::Resources::PathOf("ControllerIconMapCollection"));
    return *instance;
}

std::optional<Binding> ControllerIconMapCollection::TryGetActionElementMap(const InputPlayer& player,
                                                                           ControlType controlType,
                                                                           int actionId,
                                                                           Pole axisContribution) {
    for (const auto& map : player.Maps()) {
        // The mouse reads as the keyboard, but its buttons are not numbered as keys.
        if (map->controllerType == ControllerType::Mouse)
            continue;
        const Ref<Controller> controller =
            Engine::Controllers::Current().Find(map->controllerType, map->controllerId);
        // Gives the first match in the order of the player's maps. The type is compared for
        // equality here, unlike the mask test that picks an icon map.
        const Binding* binding = map->Find(actionId, axisContribution);
        if (binding && ControlTypeHelper::GetControlType(controller) == controlType)
            return *binding;
    }
    return std::nullopt;
}

void ControllerIconMapCollection::Describe(Engine::Fields& fields) {
    fields("controllerMapsArray", controllerMapsArray);
}

Ref<ControllerIconMap> ControllerIconMapCollection::GetIconMapFromControlType(ControlType controlType) const {
    // The first icon map whose mask contains the type wins, so the order in the content matters if
    // masks overlap.
    for (const Ref<ControllerIconMap> icons : controllerMapsArray)
        if (ControlTypeHelper::Contains(icons->ControlType(), controlType))
            return icons;
    return nullptr;
}

Ref<Sprite> ControllerIconMapCollection::GetIcon(Ref<InputPlayer> player, int mapCategoryId, int actionId,
                                                 Pole axisContribution) const {
    if (!InputMapping::Current().IsReady())
        return Miss(notReady);
    const ControlType type = ControlTypeHelper::GetLastUsedControlTypeAll();
    // A missing icon map has been logged by `RequireIconMap`, so the error sprite is returned
    // without a second message.
    const Ref<ControllerIconMap> icons = RequireIconMap(type);
    if (!icons)
        return ControllerIconMap::ErrorSprite();
    // Bindings give the element that the player has now, which may differ from the default after a
    // remap.
    if (const auto bound = TryGetActionElementMap(*player, type, actionId, axisContribution))
        return icons->GetIcon(bound->element, axisContribution);

    // Reached when no map of the player for this control type binds the action, for instance
    // because that map is not loaded; the default map can still name an element.
    const auto defaults = RemapInputHelper::GetDefaultControllerMap(*player, type, mapCategoryId);
    if (!defaults)
        Note("Cannot find default map for '{0}', '{1}', category: {2}.", player->Name(), type, mapCategoryId);
    else if (const Binding* binding = defaults->Find(actionId, axisContribution))
        return icons->GetIcon(binding->element, axisContribution);
    // Also follows a missing default map, which then leaves two log lines: the first names the
    // category, this one the action and the held controllers.
    return Miss("[{0}] Can't find element map for action '{1}/{2}'. '{3}' controllers: [{4}]. Returning "
                "Error Sprite.",
                type, actionId, axisContribution, player->Name(), ControllerNames(*player));
}

Sprites ControllerIconMapCollection::GetAllIcons(int actionId, Pole axisContribution) const {
    const Ref<InputPlayer> player = InputMapping::Current().SystemPlayer();
    if (!player)
        return {Miss(notReady)};
    Sprites sprites = GetBoundIcons(*player, actionId, axisContribution);
    // The defaults are a last resort for the whole list, not for each controller: one bound glyph
    // is enough to skip them. An error sprite from an icon map without that glyph counts as found
    // too.
    if (sprites.empty())
        sprites = GetDefaultIcons(*player, actionId, axisContribution);
    if (sprites.empty())
        sprites = {Miss("Could not find any icons for any controllers. Returning Error Sprite.")};
    return sprites;
}

Ref<ControllerIconMap> ControllerIconMapCollection::RequireIconMap(ControlType controlType) const {
    const Ref<ControllerIconMap> icons = GetIconMapFromControlType(controlType);
    if (!icons)
        Note("[{0}] No icon map was found for this control type. Returning Error Sprite.", controlType);
    return icons;
}

// Pairs each controller with the player's maps for it and collects a glyph for each matching
// binding, so an action bound to two buttons gives two glyphs.
Sprites ControllerIconMapCollection::GetBoundIcons(const InputPlayer& player, int actionId, Pole pole) const {
    Sprites sprites;
    for (const Ref<Controller> controller : Engine::Controllers::Current().All()) {
        if (controller->Type() == ControllerType::Mouse)
            continue;
        const ControlType type = ControlTypeHelper::GetControlType(controller);
        const Ref<ControllerIconMap> icons = GetIconMapFromControlType(type);
        for (const auto& map : player.Maps()) {
            // Both have to match, because an id alone may belong to controllers of different
            // types.
            if (map->controllerType != controller->Type() || map->controllerId != controller->Id())
                continue;
            for (const Binding& binding : BindingsOf(*map, actionId, pole)) {
                // Without an icon map nothing is added, so if no other controller supplies a
                // glyph, the list stays empty and the caller turns to the defaults.
                if (icons)
                    AddOnce(sprites, icons->GetIcon(binding.element, pole));
                else
                    Note("Cannot find icon for control type {0}", type);
            }
        }
    }
    return sprites;
}

Sprites ControllerIconMapCollection::GetDefaultIcons(const InputPlayer& player, int actionId,
                                                     Pole pole) const {
    // Unlike the bound icons, which cover all controllers, the defaults are taken for the one type
    // that this player used last.
    const ControlType type = ControlTypeHelper::GetLastUsedControlType(player);
    const Ref<ControllerIconMap> icons = RequireIconMap(type);
    // The list is not empty, so `GetAllIcons` returns it as it is and does not log a second miss.
    if (!icons)
        return {ControllerIconMap::ErrorSprite()};

    Sprites sprites;
    // The caller gives no category, so both are searched, with glyphs of the UI first; one that
    // both share is listed once.
    for (const auto& [category, label] :
         {std::pair{RemapConsts::Category::UI, "UI"}, {RemapConsts::Category::Gameplay, "GAMEPLAY"}}) {
        // A missing default map becomes an empty one, and the loop below has nothing to add. The
        // result needs a name because the view from `BindingsOf` reads from it.
        const auto defaults = RemapInputHelper::GetDefaultControllerMap(player, type, category)
                                  .value_or(Engine::ControllerMap{});
        for (const Binding& binding : BindingsOf(defaults, actionId, pole)) {
            Note("[{0}] Adding element icon for {1} category. This is fallback of fallback of fallback of "
                 "fallback...",
                 type, label);
            AddOnce(sprites, icons->GetIcon(binding.element, pole));
        }
    }
    // Empty when neither category binds the action; the caller then logs the miss and supplies the
    // error sprite.
    return sprites;
}

} // namespace Vornhalt
