#pragma once

#include "engine/scene/Component.h"
#include "flow/session/ColorPair.h"

#include <span>

namespace Vornhalt {

class DolphinLine;

/// Shares two colours out among a ship's trail lines.
class DolphinColors final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes one of the level's pairs at random, or one of its own when the level has none.
    void ChangeColorsAndHide(std::span<const ColorPair> levelColors);

private:
    std::vector<Ref<DolphinLine>> A;
    std::vector<Ref<DolphinLine>> B;
    std::vector<ColorPair> Colors;
};

} // namespace Vornhalt
