/*
 * Plays through each kind of section and takes pictures at chosen moments, in several worlds and
 * on a wide and a tall screen. Song() writes the notes, and their times have to agree with the
 * section starts that the test gives to Start. TakeAt plays on to a moment, hitting the notes on
 * the way, and then takes the picture, so its calls go in order of time. A second suite shows four
 * players on one screen, with a chord judged for all of them at once.
 */
#include "engine/host/Application.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/scoring/BattleHandler.h"
#include "support/InputEvents.h"
#include "support/PickupTest.h"
#include "support/Pictures.h"

namespace Vornhalt {
namespace {

using enum EntityType;

/// Each kind of section as a player sees it, in a world of the game, drawn at the lowest quality.
class SectionPictures : public Testing::PickupTest,
                        public testing::WithParamInterface<std::tuple<std::string, glm::ivec2>> {
public:
    /// As the game's charts have them: a lane pickup rather than a field, in the colour of its lane.
    static std::string StarNote(double time, int lane, ModeType mode, int set, bool isLast = false) {
        // Indexed by lane, so the order matters, and a lane outside 0 to 3 throws. The chart holds
        // the colour as the number of its type.
        constexpr std::array colours{EntityType::PickupLeft, EntityType::PickupDown, EntityType::PickupRight,
                                     EntityType::PickupUp};
        const int colour = static_cast<int>(colours.at(lane));
        // In a List section the lane is a place on face 0, elsewhere it is the lane itself. Lane 2
        // is written as lane 0 with Lane2 for List, and as lane 2 with Lane0 for Bounce.
        return fmt::format(R"(<Note time="{}" type="Pickup" color="{}" lane="{}" subLane="Lane{}">
                                <starData SetID="{}" IsLastInSet="{}"/></Note>)",
                           time, colour, mode == ModeType::List ? 0 : lane, mode == ModeType::List ? lane : 0,
                           set, isLast);
    }

    static std::string Song() {
        std::string notes;
        // Six notes from 2.5 to 5, half a second apart. The odd ones form star set 1, which ends
        // with the note at 5.
        for (int i = 0; i < 6; ++i)
            notes += i % 2 == 0 ? ListNote(2.5 + 0.5 * i, i % 3)
                                : StarNote(2.5 + 0.5 * i, i % 3, ModeType::List, 1, i == 5);
        // The hold lasts from 5.5 to 7, with a note to tap at 6 meanwhile. After the turn to the
        // right the next note lies on face 1.
        notes += Hold(5.5, 1.5) + ListNote(6, 0) + Note(7.5, PickupTurnRight) + ListNote(8, 2, 1);
        // Ten notes from 11 to 15.5. The first four are star set 2, which ends at 12.5, before the
        // boost is started.
        for (int i = 0; i < 10; ++i)
            notes += i < 4 ? StarNote(11 + 0.5 * i, i % 4, ModeType::Bounce, 2, i == 3)
                           : BounceNote(11 + 0.5 * i, i % 4);
        notes += Note(13, PickupJump) + Note(16.5, PickupJump);
        // Eight air notes from 20 to 25.25, inside the flight from 18.5 to 26.5.
        for (int i = 0; i < 8; ++i)
            notes += Note(20 + 0.75 * i, PickupAir);
        return notes;
    }

    /// Plays as a player who never misses: each note is taken as it reaches the ship.
    void TakeAt(double time, std::string_view what) {
        // A note is taken within a frame of its time on either side, so that none slips through
        // between two steps. The check of isPickedUp keeps it from being collected again in the
        // next one. If the moment has already passed, the picture is taken at once.
        while (clock->PlaybackTime() < time) {
            for (const Ref<Pickup>& note : Placement().GetActivePickups())
                if (Pickup::IsPickupable(note->entityType) && !note->isPickedUp &&
                    std::abs(note->pos.time - clock->PlaybackTime()) < frameSeconds)
                    Steering().CollectPickup(*note, true, 0);
            Step();
        }
        const auto& [levelId, screen] = GetParam();
        // World, screen and moment together make the name, as in "undertow-1280x720-boost", so
        // runs do not overwrite each other's pictures.
        Testing::TakePicture(fmt::format("{}-{}x{}-{}", levelId, screen.x, screen.y, what));
    }
};

TEST_P(SectionPictures, ShowWhatToTapAndWhen) {
    const auto& [levelId, screen] = GetParam();
    // Screen size and quality are chosen before Start, so the world is set up with them.
    host.screen.size = screen;
    const auto lowest =
        std::ranges::find(Engine::Quality::Levels(), "MobileLow", &Engine::QualityLevel::name);
    // Without this stop, a missing level would give an index one past the end.
    ASSERT_NE(lowest, Engine::Quality::Levels().end());
    Engine::Quality::Select(static_cast<int>(lowest - Engine::Quality::Levels().begin()));

    Start({"List, Bounce 10, Freefly 18.5, List 26.5", Song(), 0, levelId});
    player->autoPilot->isEnabled = true;
    player->playerHUD->ShowHud(false);
    // The moments are set against the notes: 2.2 is just before the first at 2.5, 5 has the hold
    // at 5.5 still ahead and 5.9 is inside it, 7.3 comes before the turn at 7.5, and 9.4 before
    // Bounce begins at 10.
    TakeAt(2.2, "list");
    TakeAt(5, "hold-ahead");
    TakeAt(5.9, "hold");
    TakeAt(7.3, "turn");
    TakeAt(9.4, "gate");
    TakeAt(12.4, "bounce");
    TakeAt(13.3, "jump");
    // Two star sets have filled half the meter, which a key starts.
    Testing::Play(*this, Testing::Press(Engine::Key::LeftShift));
    Testing::Play(*this, Testing::Release(Engine::Key::LeftShift));
    EXPECT_TRUE(player->battleHandler->IsBoostActive);
    TakeAt(15.2, "boost");
    TakeAt(21.2, "freefly");
}

// A fixture of its own, as its parameter is the screen alone, without a world.
class SplitScreenPictures : public Testing::PickupTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(SplitScreenPictures, ShowEachPlayerAChordsJudgementsApart) {
    const glm::ivec2 screen = GetParam();
    host.screen.size = screen;
    Start({"Bounce", BounceNote(2, 0) + BounceNote(2, 1) + BounceNote(2, 2) + BounceNote(2, 3)}, 4);
    for (const Ref<Tovrask::Player>& each : players)
        each->playerHUD->ShowHud(false);
    RunUpTo(2);
    // Each player's notes go to that player's own steering. Collecting them directly judges the
    // whole chord in one frame, without four sets of input. Active pickups that cannot be picked
    // up are left out.
    for (const Ref<Tovrask::Player>& each : players)
        for (const Ref<Pickup>& note : each->placePickups->GetActivePickups())
            if (Pickup::IsPickupable(note->entityType))
                each->steering->CollectPickup(*note, true, 0);
    // Gives the judgements a moment to appear before the picture.
    RunFor(0.15);
    Testing::TakePicture(fmt::format("four-players-{}x{}", screen.x, screen.y));
}

INSTANTIATE_TEST_SUITE_P(Screens, SplitScreenPictures,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(720, 1280)));

// Five worlds on two screens make ten runs, of nine pictures each.
INSTANTIATE_TEST_SUITE_P(Worlds, SectionPictures,
                         testing::Combine(testing::Values("first-light", "night-market", "undertow",
                                                          "pixel-orchard", "glasswing"),
                                          testing::Values(glm::ivec2(1280, 720), glm::ivec2(720, 1280))));

} // namespace
} // namespace Vornhalt
