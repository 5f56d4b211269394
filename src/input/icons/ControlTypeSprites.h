#pragma once

#include "input/icons/ControllerIconMap.h"

#include <optional>

namespace Vornhalt {

/// One picture in the style of each family of controllers.
class ControlTypeSpriteCollection final : public Engine::Asset {
public:
    struct ControlTypeSprite {
        void Describe(Engine::Fields& fields);

        ControlType controlType = ControlType::None; ///< A mask.
        Ref<Engine::Sprite> sprite;
    };

    void Describe(Engine::Fields& fields) override;
    /// The first whose mask overlaps, or else the error sprite.
    Ref<Engine::Sprite> GetSprite(ControlType controlType) const;

private:
    std::vector<ControlTypeSprite> Sprites;
};

struct ControlTypeIconPair {
    void Describe(Engine::Fields& fields);

    ControlType controlType = ControlType::None;
    Ref<Engine::Sprite> icon;
};

/// The same as a field of something else, and for exact types instead of masks.
struct ControlTypeIconCollection {
    void Describe(Engine::Fields& fields);
    std::optional<Ref<Engine::Sprite>> TryGetIcon(ControlType controlType) const;

    std::vector<ControlTypeIconPair> list;
};

} // namespace Vornhalt
