/*
 * Decides where the notes of a section lie across the track. The base class's pass calls
 * `GenerateNote` for each note it accepts; the list and bounce versions turn a lane into a
 * sideways offset through `Side` and treat strums apart from lane pickups, while the freefly
 * version adds air pickups.
 */
#include "gameplay/spawning/generators/Generators.h"

#include "engine/content/Fields.h"

namespace Vornhalt {
namespace {

/// How many lane spacings to the right of the middle.
float Side(SubLane subLane) {
    // The comparisons subtract as integers: `Lane2` gives 1, `Lane0` gives -1 and everything else
    // 0.
    return (subLane == SubLane::Lane2) - (subLane == SubLane::Lane0);
}

/// The same for the road. What is in none of its lanes is in the middle.
float Side(int roadLane) {
    constexpr int laneCount = 4;
    // Lanes 0 to 3 give -1.5, -0.5, 0.5 and 1.5; at a spacing of 3.5 the outer ones lie 5.25 from
    // the middle.
    return roadLane >= 0 && roadLane < laneCount ? roadLane - (laneCount - 1) / 2.f : 0;
}

} // namespace

ENGINE_REGISTER(GeneratorListPattern);
ENGINE_REGISTER(GeneratorBounce);
ENGINE_REGISTER(GeneratorFreefly);
ENGINE_REGISTER(GeneratorGoodAndBadPattern);

void GeneratorListPattern::GenerateNote(const Strum& note, float yOffset) {
    const float x = Side(note.subLane) * spawnSettings->pickupSpacingList;
    if (note.type == StrumType::Strum)
        AddStrum(note, x, yOffset);
    else
        AddLanePickup(note, x).Sublane = note.subLane;
}

void GeneratorBounce::Describe(Engine::Fields& fields) {
    // Without this call the two spawn settings of the base class would not be described.
    GeneratorSettings::Describe(fields);
    fields("JumpLengthInBeats", JumpLengthInBeats);
}

void GeneratorBounce::GenerateNote(const Strum& note, float yOffset) {
    const float x = Side(note.lane) * spawnSettings->pickupSpacingBounce;
    if (note.type == StrumType::Strum)
        AddStrum(note, x, yOffset);
    else
        AddLanePickup(note, x);
}

void GeneratorFreefly::Describe(Engine::Fields& fields) {
    GeneratorSettings::Describe(fields);
    fields("Spread", Spread);
}

void GeneratorFreefly::GenerateNote(const Strum& note, float) {
    if (note.type != StrumType::Strum)
        AddPickup(note, EntityType::PickupAir).y = 1;
}

void GeneratorGoodAndBadPattern::Describe(Engine::Fields& fields) {
    GeneratorSettings::Describe(fields);
    fields("ChanceOfDoubleBad", ChanceOfDoubleBad);
}

} // namespace Vornhalt
