#pragma once

#include "framework/validation/PRDatabase.h"
#include "gameplay/chart/EntityType.h"

namespace Vornhalt {

namespace Modules::AudioModules {
class AudioItem;
}

struct PickupSfxDefinition;

/// The items that the current song's pickups sound with. Any of them may be unset.
struct PickupSfxCollection {
    /// Unloads its items and takes the last ones of the database that carry the chosen tags. A sound whose
    /// tag no item carries stays as it was.
    void AssignAudioItems(const PickupSfxDefinition& definition, const PRDatabase& database);
    Routine LoadAudioItems() const;
    void UnloadAudioItems() const;

    /// What a caught pickup plays; `Engine::noNameHash` for nothing. `completesStarSet`: it is the last of a
    /// set of stars that can still be collected.
    int GetSfxAudioItemNameHash(EntityType type, bool completesStarSet) const;

    Ref<Modules::AudioModules::AudioItem> Pickup;
    Ref<Modules::AudioModules::AudioItem> Turn;
    Ref<Modules::AudioModules::AudioItem> Strum;
    Ref<Modules::AudioModules::AudioItem> PickupLastStar;
};

} // namespace Vornhalt
