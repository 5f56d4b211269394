/*
 * Declares a timing feedback that also shows which controller and which button to use, with one
 * described sprite for each kind of controller that has a picture.
 */
#pragma once

#include "gameplay/hud/widgets/HUDTimingFeedback.h"
#include "input/ControlType.h"

namespace Engine {
class Image;
class InputPlayer;
class Sprite;
} // namespace Engine

namespace Vornhalt {

/// A prompt to boost, with pictures of the controller and of its button.
class HUDBoostReadyFeedback final : public HUDTimingFeedback {
public:
    void Describe(Engine::Fields& fields) override;

    // Call it after validation, and again when the player's controller changes, as nothing here
    // watches for that.
    void SetController(ControlType controlType, Ref<Engine::InputPlayer> player);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    Ref<Engine::Sprite> ControllerSprite(ControlType controlType) const;

    // Stands for the keyboard too.
    Ref<Engine::Sprite> controllerSpriteUnknown;
    Ref<Engine::Sprite> controllerSpritePlaystation;
    Ref<Engine::Sprite> controllerSpriteSwitchHandheldConsole;
    Ref<Engine::Sprite> controllerSpriteSwitchJoyConDual;
    Ref<Engine::Sprite> controllerSpriteSwitchJoyConLeft;
    Ref<Engine::Sprite> controllerSpriteSwitchJoyConRight;
    Ref<Engine::Sprite> controllerSpriteSwitchPro;

    // Both images are found by path in `OnValidation` and are not described as fields.
    Ref<Engine::Image> ControllerImage;
    Ref<Engine::Image> ButtonImage;
};

} // namespace Vornhalt
