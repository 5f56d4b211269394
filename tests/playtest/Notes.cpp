/*
 * Derives a note's comparable identity from its chart values and sorts out which notes need an
 * answer.
 */
#include "playtest/Notes.h"

#include "gameplay/pickups/Pickup.h"

namespace Playtest::Notes {

using Vornhalt::EntityType;

Id IdOf(const Vornhalt::Pickup& note) {
    // Built from values, not the address, as a pooled object later stands for another note; times
    // must match exactly.
    return {note.pos.time, static_cast<int>(note.entityType), note.pos.lane,
            static_cast<int>(note.pos.Sublane)};
}

bool IsPlayable(const Vornhalt::Pickup& note) {
    return Vornhalt::Pickup::IsPickupable(note.entityType) &&
           note.entityType != EntityType::PickupStrumHoldFiller &&
           note.entityType != EntityType::PickupStrumEnd;
}

} // namespace Playtest::Notes
