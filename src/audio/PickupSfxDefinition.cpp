/*
 * Layers choices of pickup sounds: each `ApplyOverride` replaces only the sounds that the other
 * definition sets, so calls go from the most general to the most specific.
 */
#include "audio/PickupSfxDefinition.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"

namespace Vornhalt {

void PickupSfxDefinition::ApplyOverride(const PickupSfxDefinition& overrides) {
    using Self = PickupSfxDefinition;
    // A sound added to the struct must be listed here too, or overrides of it have no effect.
    for (const auto sound : {&Self::Pickup, &Self::Turn, &Self::Strum, &Self::PickupLastStar})
        if (overrides.*sound != Sfx::Default)
            this->*sound = overrides.*sound;
}

std::string PickupSfxDefinition::ToString() const {
    return Engine::Format("[PickupSfxDefinition] pickup: {0} turn: {1} strum: {2} lastStar: {3}", Pickup,
                          Turn, Strum, PickupLastStar);
}

void PickupSfxDefinition::Describe(Engine::Fields& fields) {
    fields("Pickup", Pickup);
    fields("Turn", Turn);
    fields("Strum", Strum);
    fields("PickupLastStar", PickupLastStar);
}

} // namespace Vornhalt
