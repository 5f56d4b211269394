#pragma once

#include "engine/core/Enum.h"
#include "engine/input/ControllerMap.h"
#include "framework/validation/PRDataAsset.h"

#include <string>

namespace Engine {
class InputPlayer;
class Sprite;
} // namespace Engine

namespace Vornhalt {

/// The values are the ids of the input mapping's categories.
enum class MapCategory { Default, UI, Gameplay, Debug };

/// An input hint: an action, and what the menus call it.
class InputIndicatorItemDefinition : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    /// With this platform's actions for confirming and cancelling in place of the usual ones.
    int ActionId() const;
    /// In capitals. One that is missing is logged, and shows as missing.
    virtual std::string LocalizedLabel() const;
    /// The glyph of the action on the controller that was used last. Without a player it is the system's.
    Ref<Engine::Sprite> Icon(Ref<Engine::InputPlayer> player = nullptr) const;

    MapCategory mapCategory = MapCategory::UI;
    int actionId = 0;
    Engine::Pole axisContribution = Engine::Pole::Positive;
    std::string localizedKey;
    /// Lights up while the hint is pressed.
    Ref<Engine::Sprite> SpriteUnderline;
    /// Shows the two arrows instead of the action's glyph.
    bool hasArrows = false;
    Ref<Engine::Sprite> leftArrow;
    Ref<Engine::Sprite> rightArrow;
};

} // namespace Vornhalt
