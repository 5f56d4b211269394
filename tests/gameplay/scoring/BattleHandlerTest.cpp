/*
 * Fills the boost meter by completing star sets, spends it with the mapped key, and checks the
 * points, the callbacks and the places shown to players. A set is known by its ID, and its outcome
 * lasts until a replay. The later tests start several players to compare their places and the
 * attacks drawn for each position.
 */
#include "gameplay/scoring/BattleHandler.h"

#include "engine/input/Controllers.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "support/InputEvents.h"
#include "support/PlayerTest.h"
#include "ui/localization/Globalizer.h"

namespace Vornhalt {
namespace {

using testing::ElementsAre;
using Affliction = BattleHandler::AfflictionType;

struct Battle : Testing::PlayerTest {
    BattleHandler& Handler(int index = 0) const { return *players.at(index)->battleHandler; }

    // lastSet goes up before each use, so no ID comes twice, even over several calls in one test.
    void CompleteSets(int count) {
        for (int i = 0; i < count; ++i)
            Handler().SucceedStarPickupStreak(++lastSet);
    }

    void PressBoost() {
        // The key is looked up in the current mapping, so the tests do not depend on a fixed one.
        const Engine::Key key =
            RemapInputHelper::GetKeyCodeGameplay(RemapConsts::Action::Gameplay_Boost, Engine::Pole::Positive);
        Play(*this, Testing::Press(key));
        Play(*this, Testing::Release(key));
    }

    /// Empty while it is hidden.
    std::string ShownPlace(int index) const {
        const auto place = players.at(index)->playerHUD->Transform().FindDescendant("Place");
        const auto text = place->Owner().GetComponent<Engine::Text>();
        return text->IsEnabled() ? text->String() : "";
    }

    int lastSet = 0;
};

TEST_F(Battle, TheMeterFillsByQuartersAndReportsBeingEmptiedForAReplay) {
    Start({});
    std::vector<float> values;
    Handler().BoostValueChanged.Add(&Handler(), [&](float, float value) { values.push_back(value); });
    CompleteSets(5);
    Replay();
    Replay();
    // Five sets give four reports, since the fifth finds the meter full. Two replays give one,
    // since the second finds it empty.
    EXPECT_THAT(values, ElementsAre(0.25f, 0.5f, 0.75f, 1, 0));
}

TEST_F(Battle, AFailedSetTellsItsNotesOnceAndFillsNothing) {
    Start({});
    int told = 0;
    Handler().SubscribeToStarSetFailEvent(2, [&] { told += 10; });
    Handler().SubscribeToStarSetFailEvent(1, [&] {
        ++told;
        // Subscribing from inside a callback has to work while the set is failing: the new
        // callback is told in the same call, which makes 2. The one for set 2 would have added 10.
        Handler().SubscribeToStarSetFailEvent(1, [&] { ++told; });
    });
    Handler().FailStarPickup(1);
    EXPECT_EQ(told, 2);
    Handler().FailStarPickup(1);
    EXPECT_EQ(told, 2);

    Handler().SucceedStarPickupStreak(1);
    EXPECT_EQ(Handler().Boost(), 0);
    EXPECT_FALSE(Handler().CanPickUpSet({.SetID = 1}));
    Replay();
    EXPECT_TRUE(Handler().CanPickUpSet({.SetID = 1}));
}

TEST_F(Battle, HalfAMeterDoublesThePointsForTenSecondsOfPlay) {
    Start({});
    player->RemapPlayer().AddController(Engine::Controllers::Current().Keyboard());
    player->playerSetting->playerGameSession->Difficulty = Difficulty::Hard;
    CompleteSets(1);
    PressBoost();
    EXPECT_FALSE(Handler().IsBoostActive);
    CompleteSets(1);
    PressBoost();
    EXPECT_EQ(player->AddScoreAndModify(12), 24);

    RunFor(4);
    session->isPauseState = true;
    RunFor(3);
    session->isPauseState = false;
    // The meter drains by 0.05 a second, so 4 seconds leave 0.3 of the half, and the 3 in pause
    // take nothing. After 5.9 more, 9.9 in all, the boost is still on; 0.2 later it is over.
    EXPECT_NEAR(Handler().Boost(), 0.3, 0.005);
    RunFor(5.9);
    EXPECT_TRUE(Handler().IsBoostActive);
    RunFor(0.2);
    EXPECT_EQ(player->AddScoreAndModify(12), 12);
    EXPECT_EQ(Handler().Boost(), 0);
    EXPECT_THAT(ApplicationSession::OnlineUserData().awardedAchievments, ElementsAre(9));
}

TEST_F(Battle, PlayersWithEqualPercentsShareAPlace) {
    Start({.notes = ListNote(50) + ListNote(51)}, 3);
    players[1]->PlayerScore().AddModeEvent(*players[1], false, true, 1, 0);
    Step();
    // The player with the miss is third, not second, because the two who share first place take up
    // two places.
    EXPECT_THAT((std::array{ShownPlace(0), ShownPlace(1), ShownPlace(2)}), ElementsAre("1ST", "3RD", "1ST"));

    player->playerHUD->HideHud(true);
    Step();
    EXPECT_EQ(ShownPlace(0), "");
    // Changed while the place is hidden, so the text has to be in the new form once it is shown
    // again.
    Globalizer::SetSelectedLanguage(Globalizer::Language::German);
    player->playerHUD->ShowHud(true);
    Step();
    EXPECT_EQ(ShownPlace(0), "1");
}

TEST_F(Battle, TheLeaderIsNeverFlownAndTheLastNeverDrummed) {
    Start({}, 2);
    for (const auto& [position, never] :
         {std::pair{1, Affliction::AutoPilot}, {2, Affliction::DrumMachine}}) {
        std::set<Affliction> drawn;
        // With too few draws a rare kind could be absent by chance. Five kinds drawn without the
        // barred one means that the other five can all come up.
        for (int i = 0; i < 200; ++i)
            drawn.insert(Handler().GetWeightedRandomAttack(position));
        EXPECT_EQ(drawn.size(), 5u);
        EXPECT_FALSE(drawn.contains(never));
    }
}

} // namespace
} // namespace Vornhalt
