#pragma once

#include "audio/Sfx.h"

#include <string>

namespace Engine {
class Fields;
}

namespace Vornhalt {

/// A choice of pickup sounds: the game's defaults, or what a song or a chart changes of them.
struct PickupSfxDefinition {
    Sfx Pickup = Sfx::Default;
    Sfx Turn = Sfx::Default;
    Sfx Strum = Sfx::Default;
    Sfx PickupLastStar = Sfx::Default;

    void SetDefaults(const PickupSfxDefinition& defaults) { *this = defaults; }
    /// Takes over the sounds that the other one chooses.
    void ApplyOverride(const PickupSfxDefinition& overrides);

    std::string ToString() const;
    void Describe(Engine::Fields& fields);
};

} // namespace Vornhalt
