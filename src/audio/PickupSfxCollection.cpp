/*
 * Keeps the four sounds of the current song's pickups and picks one for a caught entity.
 * `AssignAudioItems` fills the slots by tag, `LoadAudioItems` then loads them, and
 * `GetSfxAudioItemNameHash` answers during play. An unset slot is skipped in loading and gives
 * `noNameHash`.
 */
#include "audio/PickupSfxCollection.h"

#include "audio/AudioModule.h"
#include "audio/AudioShortcut.h"
#include "audio/items/AudioItem.h"

namespace Vornhalt {
namespace {

std::array<Ref<AudioItem>, 4> ItemsOf(const PickupSfxCollection& sounds) {
    return {sounds.Pickup, sounds.Turn, sounds.Strum, sounds.PickupLastStar};
}

Ref<AudioItem> ItemFor(const PickupSfxCollection& sounds, EntityType type, bool completesStarSet) {
    using enum EntityType;
    if (type == PickupStrum || type == PickupStrumHold)
        return sounds.Strum;
    if (type == PickupTurnLeft || type == PickupTurnRight || type >= FieldLeft)
        return sounds.Turn;
    // Relies on the order of the `EntityType` values: what lies past `PickupAir` and was not
    // matched above is silent.
    if (type > PickupAir)
        return nullptr;
    // While the boost-ready sound plays, the last star sounds like an ordinary pickup.
    const bool soundsLastStar =
        completesStarSet && !AudioModule::AudioProvider().IsInstancePlaying(AudioShortcut::SFX_BOOST_READY);
    return soundsLastStar ? sounds.PickupLastStar : sounds.Pickup;
}

} // namespace

void PickupSfxCollection::AssignAudioItems(const PickupSfxDefinition& definition,
                                           const PRDatabase& database) {
    // Must come before the slots change, while they still refer to the old items.
    UnloadAudioItems();
    for (const Ref<AudioItem>& item : database.GetAll<AudioItem>()) {
        const auto offer = [&item](Ref<AudioItem>& slot, Sfx chosen) {
            // `Default` is excluded because untagged items may carry it too and would otherwise
            // fill a slot nobody chose.
            if (chosen != Sfx::Default && item->SfxTag == chosen)
                slot = item;
        };
        offer(Pickup, definition.Pickup);
        offer(Turn, definition.Turn);
        offer(Strum, definition.Strum);
        offer(PickupLastStar, definition.PickupLastStar);
    }
}

Routine PickupSfxCollection::LoadAudioItems() const {
    for (const Ref<AudioItem>& item : ItemsOf(*this))
        if (item)
            co_yield item->Load();
}

void PickupSfxCollection::UnloadAudioItems() const {
    for (const Ref<AudioItem>& item : ItemsOf(*this))
        if (item)
            item->Unload();
}

int PickupSfxCollection::GetSfxAudioItemNameHash(EntityType type, bool completesStarSet) const {
    const Ref<AudioItem> item = ItemFor(*this, type, completesStarSet);
    return item ? item->NameHash() : Engine::noNameHash;
}

} // namespace Vornhalt
