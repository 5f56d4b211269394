/*
 * Feeds hits, pickups and misses to the pump and compares the callbacks it raises, written down as
 * words in order, with the expected string. The tier and the meter are checked beside them, since
 * a step may change either without the other.
 */
#include "gameplay/scoring/PlayerLevelPump.h"

#include "support/EngineTest.h"

namespace Vornhalt {
namespace {

struct StreakTiers : Testing::EngineTest {
    StreakTiers() {
        pump.OnPumpLevelChange.Add(&pump, [this](int tier, const PlayerLevelDefinition& data, bool isRise) {
            EXPECT_EQ(data.Multiplier, tier + 1);
            heard += (isRise ? "up" : "down") + std::to_string(tier) + " ";
        });
        pump.OnPumpMeterMaxed.Add(&pump, [this] { heard += "full "; });
        pump.OnPumpMeterNotMaxedAnymore = [this] { heard += "spilt "; };
        pump.OnPumpAdd = [this] { heard += "add "; };
        pump.OnPumpFail = [this] { heard += "fail "; };
    }

    /// P is a perfect hit, i an imperfect one, L a level-up pickup and x a miss. Gives what was raised.
    std::string Play(std::string_view notes) {
        // The text starts anew with each call, but the meter and the tier carry over from the call
        // before.
        heard.clear();
        for (const char note : notes) {
            if (note == 'x')
                pump.FailedPump();
            else
                pump.AddPump(note == 'P', note == 'L');
        }
        return heard;
    }

    PlayerLevelPump pump;
    std::string heard;
};

TEST_F(StreakTiers, RiseOnlyWithAFullMeterAndFallWithEachMiss) {
    // The steps build on each other. In sixths of the meter a perfect hit adds 3, an imperfect one
    // or a pickup adds 1, and the meter stops at 6. A pickup on a full meter raises the tier and
    // leaves the new meter at 1.
    const struct {
        std::string_view notes, raised;
        int tier;
        float sixths;
    } steps[] = {
        {"x", "fail ", 0, 0},
        {"Pi", "add add ", 0, 4},
        {"L", "add ", 0, 5},
        {"P", "full add ", 0, 6},
        {"P", "add ", 0, 6},
        {"L", "up1 add ", 1, 1},
        {"iiiii", "add add add add full add ", 1, 6},
        {"LPP", "up2 add add full add ", 2, 6},
        {"x", "spilt fail down1 ", 1, 1},
        {"xx", "fail down0 fail ", 0, 0},
    };
    for (const auto& [notes, raised, tier, sixths] : steps) {
        EXPECT_EQ(Play(notes), raised) << notes;
        EXPECT_EQ(pump.CurrentLevel, tier) << notes;
        EXPECT_NEAR(pump.GetProgress(), sixths / 6, 1e-6) << notes;
    }
}

TEST_F(StreakTiers, TheTopTierHasALongMeterThatLeadsNowhere) {
    pump.LevelUpToMax();
    EXPECT_THAT(Play("PPPPPPPPP"), testing::Not(testing::HasSubstr("full")));
    // This meter is 31 long. From a start of 1, nine perfect hits of 3 make 28 and the tenth makes
    // 31. The pickup after that sets the meter back to 1 but leaves the tier at 3.
    EXPECT_EQ(Play("P"), "full add ");
    EXPECT_TRUE(pump.AddPump(true, true));
    EXPECT_EQ(pump.CurrentLevel, 3);
    EXPECT_NEAR(pump.GetProgress(), 1.f / 31, 1e-6);
}

TEST_F(StreakTiers, AreKeptThroughMissesWhileProtectedUntilReset) {
    pump.LevelUpToLevel3();
    pump.DisableLevelDown = true;
    EXPECT_EQ(Play("Px"), "add fail ");
    // The protected tier stays, but the miss still empties the meter.
    EXPECT_EQ(pump.GetProgress(), 0);

    heard.clear();
    pump.LevelUpToLevel3();
    // LevelDownCheats lowers the tier in spite of the protection.
    for (int i = 0; i < 3; ++i)
        pump.LevelDownCheats();
    pump.Reset();
    EXPECT_EQ(heard, "down1 down0 down0 ");
    EXPECT_FALSE(pump.DisableLevelDown);
}

} // namespace
} // namespace Vornhalt
