/*
 * Checks how a stretch of a chart becomes track entities: what each kind of section makes of a
 * note, where it puts it and when the section is done. The fixture plays the part of the caller
 * and keeps notes, cursors and results between passes, so a test can move the time forward and see
 * that nothing is made twice. Section builds a generator for a span, and Pass runs it once and
 * sorts what comes out. The last test turns to the factory, which hands out clones of authored
 * modes together with their generators.
 */
#include "gameplay/spawning/generators/Generators.h"

#include "engine/content/Assets.h"
#include "gameplay/spawning/ModeFactory.h"
#include "gameplay/spawning/SpawnMode.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Vornhalt {
namespace {

using enum EntityType;
using testing::ElementsAre;
using testing::IsEmpty;

// The colour of a strum holds an entity type as a number, which is how a note can ask for a turn
// or a jump as well as for a field.
Strum Note(double time, EntityType color = FieldLeft, int lane = 0, SubLane subLane = SubLane::Lane0) {
    return {.time = time,
            .type = StrumType::Pickup,
            .lane = lane,
            .color = static_cast<int>(color),
            .subLane = subLane};
}

/// Generators with the default settings, at 120 beats a minute.
class GeneratorsTest : public Testing::EngineTest {
public:
    template <class T>
    Ref<GeneratorSettings> Section(ModeType kind, double start, double end, bool isLast = true) {
        const Ref<GeneratorSettings> generator = Engine::CreateAsset<T>();
        generator->spawnSettings = Engine::CreateAsset<GeneratorSpawnSettings>();
        generator->SetModeType(kind);
        // SetTimeSpan takes a length and not an end. Working that out can move the end by a
        // rounding error, which the boundary test below makes use of.
        generator->SetTimeSpan(start, end - start, isLast);
        return generator;
    }

    /// Sorts what one pass gives into `made` and `beats`.
    void Pass(Ref<GeneratorSettings> generator, double now) {
        // The cursors live in the fixture and carry the progress from one pass to the next. At 0.5
        // seconds a beat, beat lines fall on every half second, and they are kept apart so that
        // `made` holds notes alone.
        for (const TrackEntity& entity : generator->GenerateIfNeeded(
                 cursors,
                 {.now = now, .secondsPerBeat = 0.5f, .notes = notes, .firstNoteTime = 1, .yOffset = 3}))
            if (entity.type == Beatline)
                beats.push_back(entity.time);
            else
                made.push_back(entity);
    }

    std::vector<Strum> notes;
    GenerationTimeData cursors;
    std::vector<TrackEntity> made;
    std::vector<double> beats;
};

MATCHER_P4(IsAt, type, time, x, y, "") {
    return arg.type == type && arg.time == time && arg.x == x && arg.y == y;
}

MATCHER_P2(IsOf, modeType, time, "") {
    return arg.modeType == modeType && arg.time == time;
}

TEST_F(GeneratorsTest, LaysNotesOutAsTheKindOfSectionAsks) {
    // The last two strums name no type. The one with a length of 0.5 becomes a hold at 2 and an
    // end at 2.5, while the one without a length becomes a plain strum.
    notes = {Note(1, FieldLeft, 0, SubLane::Lane2),
             Note(1.25, PickupTurnLeft),
             Note(1.5, PickupJump, -1, SubLane::None),
             {.time = 2, .length = 0.5f, .lane = 2, .starData = {.SetID = 1}, .subLane = SubLane::Lane0},
             {.time = 2.25, .lane = 3, .subLane = SubLane::Lane2}};
    const auto generate = [&](Ref<GeneratorSettings> generator) {
        // Each kind of section gets the same notes from the beginning, which takes fresh cursors
        // and an empty result.
        cursors.Reset();
        made.clear();
        Pass(generator, 0);
        return made;
    };
    // In a List the sublane decides the place of a field: the first note is in lane 0 but lands at
    // 3.5 for Lane2. Turns, jumps and plain strums stay in the middle, and a plain strum is raised
    // by the yOffset of 3.
    EXPECT_THAT(generate(Section<GeneratorListPattern>(ModeType::List, 0, 9)),
                ElementsAre(IsAt(FieldLeft, 1, 3.5f, 0), IsAt(PickupTurnLeft, 1.25, 0, 0),
                            IsAt(PickupJump, 1.5, 0, 0), IsAt(PickupStrumHold, 2, -3.5f, 0),
                            IsAt(PickupStrum, 2.25, 0, 3), IsAt(PickupStrumEnd, 2.5, -3.5f, 0)));
    EXPECT_EQ(made[0].Sublane, SubLane::Lane2);
    EXPECT_EQ(made[3].removalOffset, 1.5);
    // The note carried a star with set 1, and the hold made from it has none.
    EXPECT_EQ(made[3].starPickupData.SetID, 0);

    // In a Bounce the lane decides instead: lane 0 is at -5.25, and lane 2 is two steps of 3.5
    // further, at 1.75.
    EXPECT_THAT(generate(Section<GeneratorBounce>(ModeType::Bounce, 0, 9)),
                ElementsAre(IsAt(FieldLeft, 1, -5.25f, 0), IsAt(PickupTurnLeft, 1.25, 0, 0),
                            IsAt(PickupJump, 1.5, 0, 0), IsAt(PickupStrumHold, 2, 1.75f, 0),
                            IsAt(PickupStrum, 2.25, 0, 3), IsAt(PickupStrumEnd, 2.5, 1.75f, 0)));
    // Freefly turns each of the three pickups into PickupAir at height 1, whatever its colour, and
    // drops both strums.
    EXPECT_THAT(
        generate(Section<GeneratorFreefly>(ModeType::Freefly, 0, 9)),
        ElementsAre(IsAt(PickupAir, 1, 0, 1), IsAt(PickupAir, 1.25, 0, 1), IsAt(PickupAir, 1.5, 0, 1)));
    EXPECT_THAT(generate(Section<GeneratorGoodAndBadPattern>(ModeType::List, 0, 9)), IsEmpty());
}

TEST_F(GeneratorsTest, MakesEachNoteAndBeatOnceAndGivesABoundaryToTheSectionThatStartsThere) {
    // 0.7 + (3.4 - 0.7) is a little more than 3.4 in doubles.
    notes = {Note(0.5), Note(3), Note(3), Note(3.4), Note(5), Note(6), Note(6.01)};
    const auto first = Section<GeneratorListPattern>(ModeType::List, 0.7, 3.4, false);
    const auto last = Section<GeneratorBounce>(ModeType::Bounce, 3.4, 6);
    // Steps of 0.125 are exact in binary, so the comparison with 3.375 does come true.
    for (double now = 0; now < 8; now += 0.125) {
        // As when a queued section is activated.
        if (now == 3.375)
            last->SetTimeSpan(3.4, 6 - 3.4);
        // The second pass at the same moment must add nothing. If the first pass exhausts the
        // first section, the second already belongs to the next one.
        Pass(first->isExhausted ? last : first, now);
        Pass(first->isExhausted ? last : first, now);
    }
    EXPECT_THAT(made,
                ElementsAre(IsOf(ModeType::List, 3), IsOf(ModeType::List, 3), IsOf(ModeType::Bounce, 3.4),
                            IsOf(ModeType::Bounce, 5), IsOf(ModeType::Bounce, 6)));
    EXPECT_THAT(beats, ElementsAre(1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5));
}

TEST_F(GeneratorsTest, PlacesNoNoteBeforeTheFirstThatCounts) {
    // The section starts at 0, but Pass sets the time of the first note to 1. A note at 0.999 is
    // dropped and one at exactly 1 is kept.
    notes = {Note(0.5), Note(0.999), Note(1), Note(2)};
    Pass(Section<GeneratorListPattern>(ModeType::List, 0, 9), 0);
    EXPECT_THAT(made, ElementsAre(IsOf(ModeType::List, 1), IsOf(ModeType::List, 2)));
}

TEST_F(GeneratorsTest, IsExhaustedOnlyWhenEveryHorizonHasPassedTheEnd) {
    notes = {Note(23), Note(23.1)};
    const auto generator = Section<GeneratorListPattern>(ModeType::List, 20, 30);
    // From 20, the note at 23 is in reach and the one at 23.1 is not. At 28 that reach is already
    // beyond the end at 30, yet the section must go on until the shorter horizons are past it too,
    // between 29 and 29.5.
    Pass(generator, 20);
    EXPECT_THAT(made, ElementsAre(IsOf(ModeType::List, 23)));
    for (const auto& [now, isExhausted] : {std::pair{28., false}, {29., false}, {29.5, true}}) {
        Pass(generator, now);
        EXPECT_EQ(generator->isExhausted, isExhausted) << now;
    }
}

TEST_F(GeneratorsTest, TheFactoryClonesModeAndGeneratorAndReportsWhatItLacks) {
    const auto authored = Engine::Assets::Load<SpawnMode>("spawning/SpawnModes#BounceHard");
    const Ref<SpawnMode> withoutGenerator = Engine::CreateAsset<SpawnModeTrack>();
    ModeFactory factory(nullptr);
    // The second `authored` repeats a type and difficulty and is reported. The mode without a
    // generator is later refused without a warning, unlike the Freefly mode, which was not
    // supplied at all.
    factory.Setup(std::vector{authored, withoutGenerator, authored});

    Ref<SpawnMode> clone = factory.CreateSpawnOfType(ModeType::Bounce, Difficulty::Hard);
    // This reference is held apart from the clone to show that the generator dies with it. The
    // authored generator still says List afterwards, so the Bounce type was written to the copy.
    const Ref<GeneratorSettings> generator = clone->generator;
    EXPECT_EQ(generator->modeType, ModeType::Bounce);
    EXPECT_EQ(generator->SteerMode(), SteerMode::Coast);
    Engine::DestroyImmediate(clone);
    Step();
    EXPECT_FALSE(generator);
    EXPECT_EQ(authored->generator->modeType, ModeType::List);

    EXPECT_FALSE(factory.CreateSpawnOfType(ModeType::List, Difficulty::Easy));
    EXPECT_FALSE(factory.CreateSpawnOfType(ModeType::Freefly, Difficulty::Beginner));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                ElementsAre("Trying to add multiple spawnmodes of type: Bounce Hard",
                            "Could not find mode Freefly with difficulty: Freefly Beginner"));
}

} // namespace
} // namespace Vornhalt
