/*
 * Fills the two pictures of the boost prompt: one for the kind of controller, chosen from the
 * described sprites, and one for the button, asked of the icon collection. Validation finds both
 * images, and `SetController` then writes to them without a check, so it has to come later.
 */
#include "gameplay/hud/widgets/HUDBoostReadyFeedback.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "input/RemapConsts.h"
#include "input/icons/ControllerIconMapCollection.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDBoostReadyFeedback);

void HUDBoostReadyFeedback::Describe(Engine::Fields& fields) {
    // The base has fields of its own, which would be left out without this call, since the
    // override replaces its `Describe`.
    HUDTimingFeedback::Describe(fields);
    fields("controllerSpriteUnknown", controllerSpriteUnknown);
    fields("controllerSpritePlaystation", controllerSpritePlaystation);
    fields("controllerSpriteSwitchHandheldConsole", controllerSpriteSwitchHandheldConsole);
    fields("controllerSpriteSwitchJoyConDual", controllerSpriteSwitchJoyConDual);
    fields("controllerSpriteSwitchJoyConLeft", controllerSpriteSwitchJoyConLeft);
    fields("controllerSpriteSwitchJoyConRight", controllerSpriteSwitchJoyConRight);
    fields("controllerSpriteSwitchPro", controllerSpriteSwitchPro);
}

void HUDBoostReadyFeedback::OnValidation(const OperationResultHandler& handler) {
    ControllerImage = GetElement<Engine::Image>("*/Controller");
    ButtonImage = GetElement<Engine::Image>("*/Button");
    HUDTimingFeedback::OnValidation(handler);
}

void HUDBoostReadyFeedback::SetController(ControlType controlType, Ref<Engine::InputPlayer> player) {
    // The sprite is set first because the next step reads it back: a type without a picture leaves
    // this image disabled, and a later call with a known type enables it again.
    ControllerImage->sprite = ControllerSprite(controlType);
    // An image without a sprite would be a plain box.
    ControllerImage->SetEnabled(bool(ControllerImage->sprite));
    // The icon is looked up by player and action rather than by `controlType`, so the button is
    // set even when the controller has no picture.
    ButtonImage->sprite = ControllerIconMapCollection::Instance().GetIcon(
        player, RemapConsts::Category::Gameplay, RemapConsts::Action::Gameplay_Boost, Engine::Pole::Positive);
}

Ref<Engine::Sprite> HUDBoostReadyFeedback::ControllerSprite(ControlType controlType) const {
    switch (controlType) {
    case ControlType::Playstation:
        return controllerSpritePlaystation;
    case ControlType::SwitchJoyConLeft:
        return controllerSpriteSwitchJoyConLeft;
    case ControlType::SwitchJoyConRight:
        return controllerSpriteSwitchJoyConRight;
    case ControlType::SwitchJoyConDual:
        return controllerSpriteSwitchJoyConDual;
    case ControlType::SwitchHandheldConsole:
        return controllerSpriteSwitchHandheldConsole;
    case ControlType::SwitchPro:
        return controllerSpriteSwitchPro;
    // A keyboard shares the picture for unknown devices.
    case ControlType::Keyboard:
    case ControlType::Unknown:
        return controllerSpriteUnknown;
    // Null makes `SetController` hide the controller's image.
    default:
        return nullptr;
    }
}

} // namespace Vornhalt
