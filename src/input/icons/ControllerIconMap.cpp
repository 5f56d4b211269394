/*
 * Maps an element and an axis pole to a glyph for one family of controllers. The content fills
 * `inputIconArray`; `OnLoaded` then resolves names to ids and builds `inputIconMap`, which
 * `GetIcon` searches. Bad content throws while loading, whereas a failed lookup afterwards is
 * logged and shows the shared error sprite.
 */
#include "input/icons/ControllerIconMap.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/host/PadEvents.h"
#include "engine/input/Key.h"
#include "engine/render/texture/Sprite.h"

namespace Vornhalt {
namespace {

using Engine::Sprite;

struct ErrorArt {
    static constexpr int size = 64;

    // `sprite` is declared below but has its initializer, which runs before this body, so it can
    // own the texture here.
    ErrorArt() {
        sprite->texture = Engine::Texture::Create(*sprite, {size, size});
        sprite->texture->SetPixels(std::vector(size * size, Color::magenta));
    }

    Ref<Sprite> sprite = Engine::CreateAsset<Sprite>();
};

} // namespace

ENGINE_REGISTER(ControllerIconMap);

void InputIcon::Describe(Engine::Fields& fields) {
    fields("elementName", elementName);
    fields("elementId", elementId);
    fields("axisContribution", axisContribution);
    fields("icon", icon);
}

Ref<Sprite> ControllerIconMap::ErrorSprite() {
    return Engine::Global<ErrorArt>().sprite;
}

void ControllerIconMap::Describe(Engine::Fields& fields) {
    fields("controlType", controlType);
    fields("inputIconArray", inputIconArray);
}

Ref<Sprite> ControllerIconMap::GetIcon(int elementIdentifierId, Engine::Pole axisContribution) const {
    auto entry = inputIconMap.find({elementIdentifierId, axisContribution});
    // A key looks the same whichever way of an axis it has been bound to.
    const bool isKeyboard = Engine::HasAnyFlag(controlType, Vornhalt::ControlType::Keyboard);
    // The exact pole is tried first, so a key with its own negative icon keeps it. Other
    // controllers get no second try, because the two halves of a stick have different glyphs.
    if (entry == inputIconMap.end() && isKeyboard)
        entry = inputIconMap.find({elementIdentifierId, Engine::Pole::Positive});
    if (entry != inputIconMap.end() && entry->second)
        return entry->second;
    // An entry that is present at this point has an empty icon, so the message tells an unfilled
    // entry from an absent one.
    const char* problem =
        entry != inputIconMap.end()
            ? "[{0}] Entry matching element ID '{1}/{2}' was found, but contains no Sprite. Returning Error "
              "Sprite."
            : "[{0}] Could not find entry matching element ID '{1}/{2}'. Returning Error Sprite.";
    Engine::Log::Info(Engine::Format(problem, controlType, elementIdentifierId, axisContribution));
    return ErrorSprite();
}

bool ControllerIconMap::ContainsElementWithElementIdentifierId(int elementIdentifierId) const {
    // Elements given by name match once `OnLoaded` has written their ids into the array.
    return std::ranges::count(inputIconArray, elementIdentifierId, &InputIcon::elementId) > 0;
}

void ControllerIconMap::OnLoaded() {
    for (InputIcon& entry : inputIconArray) {
        // A negative id means that the content gave a name instead.
        if (entry.elementId < 0)
            entry.elementId = ElementCalled(entry.elementName);
        // `emplace` does not replace an existing key, so a duplicate is reported instead of hiding
        // an icon. Element 5 may have one positive and one negative entry, but a second positive
        // one throws, even if one of the two was given by name.
        if (!inputIconMap.emplace(InputIdentifier{entry.elementId, entry.axisContribution}, entry.icon)
                 .second)
            throw std::invalid_argument(
                Engine::Format("The element {0} \"{1}\" has two icons for its {2} pole", entry.elementId,
                               entry.elementName, entry.axisContribution));
    }
}

int ControllerIconMap::ElementCalled(const std::string& name) const {
    const bool isKeyboard = Engine::HasAnyFlag(controlType, Vornhalt::ControlType::Keyboard);
    // Keys and pad elements are numbered by separate tables, so an id has a meaning only together
    // with the map's control type.
    const auto& names =
        isKeyboard ? Engine::EnumTable::Of<Engine::Key>() : Engine::EnumTable::Of<Engine::PadElement>();
    const std::optional<long long> id = names.Parse(name);
    if (!id)
        throw std::invalid_argument(
            Engine::Format("There is no {0} \"{1}\"", isKeyboard ? "key" : "pad element", name));
    return *id;
}

} // namespace Vornhalt
