/*
 * Picks a picture in two steps: the handler chooses a collection by controller, and the collection
 * then chooses a sprite by the selected language. The language plays no part in the first step, so
 * a later collection is not tried when the chosen one lacks that language.
 */
#include "ui/localization/LocalizedSpriteCollection.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "input/ControlTypeHelper.h"
#include "input/icons/ControllerIconMap.h"

namespace Vornhalt {

ENGINE_REGISTER(LocalizedSpriteCollection);
ENGINE_REGISTER(LocalizedSpriteCollectionHandler);

void LanguageSprite::Describe(Engine::Fields& fields) {
    fields("Language", Language);
    fields("Sprite", Sprite);
}

void LocalizedSpriteCollection::Describe(Engine::Fields& fields) {
    fields("controlType", controlType);
    fields("Sprites", Sprites);
}

void LocalizedSpriteCollection::OnLoaded() {
    // `GetSprite` falls back on the first sprite, so an empty list is refused on loading and not
    // at the first use.
    if (Sprites.empty())
        throw std::invalid_argument("A LocalizedSpriteCollection needs at least one sprite");
}

Ref<Engine::Sprite> LocalizedSpriteCollection::GetSprite() const {
    const auto found = std::ranges::find(Sprites, Globalizer::SelectedLanguage(), &LanguageSprite::Language);
    return found != Sprites.end() ? found->Sprite : Sprites.at(0).Sprite;
}

void LocalizedSpriteCollectionHandler::Describe(Engine::Fields& fields) {
    fields("collectionsArray", collectionsArray);
}

Ref<Engine::Sprite> LocalizedSpriteCollectionHandler::GetSprite(ControlType controlType) const {
    // Where the masks of two collections overlap, the earlier one in the array wins.
    for (const Ref<LocalizedSpriteCollection>& collection : collectionsArray)
        if (ControlTypeHelper::Contains(collection->controlType, controlType))
            return collection->GetSprite();
    return ControllerIconMap::ErrorSprite();
}

} // namespace Vornhalt
