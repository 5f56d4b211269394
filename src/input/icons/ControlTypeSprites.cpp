/*
 * Looks up a picture for a controller type in lists filled from content, by overlapping mask in
 * one collection and by equality in the other.
 */
#include "input/icons/ControlTypeSprites.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Sprite.h"

namespace Vornhalt {

ENGINE_REGISTER(ControlTypeSpriteCollection);

void ControlTypeSpriteCollection::ControlTypeSprite::Describe(Engine::Fields& fields) {
    fields("controlType", controlType);
    fields("sprite", sprite);
}

void ControlTypeSpriteCollection::Describe(Engine::Fields& fields) {
    fields("Sprites", Sprites);
}

Ref<Engine::Sprite> ControlTypeSpriteCollection::GetSprite(ControlType controlType) const {
    // The order of the list decides between overlapping masks: an entry for two families, placed
    // first, hides a later entry for one of them.
    for (const ControlTypeSprite& entry : Sprites)
        if (Engine::HasAnyFlag(entry.controlType, controlType))
            return entry.sprite;
    return ControllerIconMap::ErrorSprite();
}

void ControlTypeIconPair::Describe(Engine::Fields& fields) {
    fields("controlType", controlType);
    fields("icon", icon);
}

void ControlTypeIconCollection::Describe(Engine::Fields& fields) {
    fields("list", list);
}

std::optional<Ref<Engine::Sprite>> ControlTypeIconCollection::TryGetIcon(ControlType controlType) const {
    const auto pair = std::ranges::find(list, controlType, &ControlTypeIconPair::controlType);
    // A listed type without an icon gives an optional that holds an unset reference, unlike a type
    // that is not listed, which gives `nullopt`.
    return pair != list.end() ? std::optional(pair->icon) : std::nullopt;
}

} // namespace Vornhalt
