#pragma once

#include "engine/content/Asset.h"
#include "engine/input/ButtonState.h"
#include "framework/Vocabulary.h"
#include "input/ControlType.h"

#include <compare>
#include <map>

namespace Engine {
class Sprite;
}

namespace Vornhalt {

/// The glyph of a key, a button or half a stick.
struct InputIcon {
    void Describe(Engine::Fields& fields);

    std::string elementName;
    /// Left out, it is that of the key or pad element called `elementName`.
    int elementId = -1;
    Engine::Pole axisContribution = Engine::Pole::Positive;
    Ref<Engine::Sprite> icon;
};

struct InputIdentifier {
    int elementId = 0;
    Engine::Pole axisContribution = Engine::Pole::Positive;

    auto operator<=>(const InputIdentifier&) const = default;
};

/// The glyphs of one family of controllers.
class ControllerIconMap final : public Engine::Asset {
public:
    /// The magenta square that stands for every missing glyph.
    static Ref<Engine::Sprite> ErrorSprite();

    void Describe(Engine::Fields& fields) override;

    /// A mask.
    Vornhalt::ControlType ControlType() const { return controlType; }
    /// A miss is logged and gives the error sprite.
    Ref<Engine::Sprite> GetIcon(int elementIdentifierId, Engine::Pole axisContribution) const;
    bool ContainsElementWithElementIdentifierId(int elementIdentifierId) const;

private:
    void OnLoaded() override;
    int ElementCalled(const std::string& name) const;

    Vornhalt::ControlType controlType = Vornhalt::ControlType::None;
    std::vector<InputIcon> inputIconArray;
    std::map<InputIdentifier, Ref<Engine::Sprite>> inputIconMap;
};

} // namespace Vornhalt
