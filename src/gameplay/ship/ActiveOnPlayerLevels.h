#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Vornhalt {

/// Has its object active only at the chosen streak tiers.
class ActiveOnPlayerLevels final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// From 0 to 3; any other changes nothing.
    void SetLevel(int tier);

private:
    std::array<bool, 4> activeOnLevel{};
};

} // namespace Vornhalt
