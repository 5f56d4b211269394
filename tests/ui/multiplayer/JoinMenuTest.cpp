/*
 * Covers the join panel of the multiplayer song menu and the placing of players on the results
 * screen. The fixture opens the real song view and keeps session and panel in step: a player joins
 * the session and is then given a slot, and leaves in the reverse order. The tests change slots by
 * calls or by taps and read back slot states, texts and difficulties. The hint splitting, frame
 * placement and ranking are static functions, tested from tables without a scene.
 */
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "support/MenuTest.h"
#include "ui/multiplayer/UIPlayerJoinMenu.h"
#include "ui/results/ViewGameResultsMultiplayer.h"
#include "ui/views/ViewSongMenu.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {
namespace {

using State = UIMPPlayerSlot::State;

/// The join panel of the real song view, with players of the session.
class JoinMenu : public Testing::MenuTest {
public:
    JoinMenu() {
        // The menu's views are hidden after loading, so the view and the panel have to be switched
        // on before the panel can be used or tapped. The step at the end lets the newly active
        // objects take part in a frame.
        menu->viewSongMenu->SetActive(true);
        menu->viewSongMenu->multiplayerPanel->Owner().SetActive(true);
        // As the multiplayer song selection does, which would otherwise take the taps.
        menu->viewSongMenu->highscorePanelTransition->Owner().SetActive(false);
        Step();
    }

    std::shared_ptr<PlayerSetting> Add(State state = State::DifficultySelection) {
        std::shared_ptr<PlayerSetting> player = session->Join();
        panel.AddPlayer(player, state, true);
        return player;
    }
    // The panel gives up the slot while the player still belongs to the session.
    void Remove(const std::shared_ptr<PlayerSetting>& player) {
        panel.RemovePlayer(*player);
        session->Leave(player);
    }
    // Slots count from zero, as do the object names: slot 1 is "Player1", the second place.
    Engine::Component& Background(int slot) {
        return *menu->viewSongMenu->playerJoinMenu->Transform()
                    .Find(fmt::format("Player{}/Background", slot))
                    ->Owner()
                    .GetComponent<ButtonWithEvents>();
    }

    // Initialised after the base class and before the constructor body, so the menu has to be
    // loaded by the base class already.
    UIPlayerJoinMenu& panel = *menu->viewSongMenu->playerJoinMenu;
};

TEST(JoinHint, PutsTheGlyphWhereTheLanguagePlacesIt) {
    const struct {
        const char *hint, *before, *after;
    } cases[] = {{"Press {0} to join", "Press", "to join"},
                 {"{0}を押して参加", "", "を押して参加"},
                 {"Katılmak için {0} tuşuna bas", "Katılmak için", "tuşuna bas"},
                 {"Join", "Join", ""}};
    using Around = std::pair<std::string, std::string>;
    // The spaces around the placeholder are cut off on both sides. A hint without a placeholder
    // goes wholly before the glyph and leaves the other part empty.
    for (const auto& [hint, before, after] : cases)
        EXPECT_EQ(UIMPPlayerSlot::AroundGlyph(hint), Around(before, after)) << hint;
}

TEST_F(JoinMenu, AFreeSlotShowsTheJoinHintAroundItsGlyph) {
    // The one player added below takes slot 0, so this second slot is the free one that shows the
    // hint.
    Engine::Transform& slot = *panel.Transform().Find("Player1");
    const auto text = [&](const char* name) {
        return slot.Find(fmt::format("Background/MPMessage/{}", name))
            ->Owner()
            .GetComponent<Engine::Text>()
            ->String();
    };
    Add(State::SongSelect);
    panel.TransitionIn(*session);
    RunFor(1);
    EXPECT_EQ(panel.GetSlotState(1), State::WaitingToJoin);
    EXPECT_EQ(text("PreText"), "PRESS");
    EXPECT_EQ(text("PostText"), "TO JOIN");
}

TEST_F(JoinMenu, AFreedSlotIsGivenOutFirstAndEveryJoinedSlotMustBeReady) {
    // A panel without players counts as ready, since free slots are not waited for.
    EXPECT_TRUE(panel.AreAllSlotsReady());
    const auto first = Add(State::SongSelect);
    const auto second = Add();
    const auto third = Add();
    EXPECT_EQ(panel.GetSlotIndexFromPlayer(*third), 2);
    // The flag holds for the frame in which the state was set, and the next step clears it.
    EXPECT_TRUE(panel.HasPlayerSetStateThisFrame(2));
    Step();
    EXPECT_FALSE(panel.HasPlayerSetStateThisFrame(2));

    Remove(second);
    EXPECT_EQ(panel.GetSlotState(1), State::WaitingToJoin);
    EXPECT_EQ(panel.GetSlotIndexFromPlayer(*second), -1);
    // Slots 0 and 2 are still taken, and the gap at 1 is filled before a slot further on is used.
    // The other players keep their slots.
    const auto fourth = Add();
    EXPECT_EQ(panel.GetSlotIndexFromPlayer(*fourth), 1);

    // The player in slot 1 joined in the difficulty selection, so two ready slots out of three are
    // not enough yet.
    for (const int slot : {0, 2})
        panel.SetSlotState(slot, State::Ready, false);
    EXPECT_FALSE(panel.AreAllSlotsReady());
    panel.SetSlotState(1, State::Ready, false);
    EXPECT_TRUE(panel.AreAllSlotsReady());
    RunFor(1);
}

TEST_F(JoinMenu, AClickOnASlotStepsItsPlayersDifficultyRoundOnceATenthOfASecondAndAFreeSlotIgnoresIt) {
    const auto player = Add();
    panel.TransitionIn(*session);
    RunFor(1);
    // Reads the value afresh from the player's session at each call, so it shows what the last tap
    // changed.
    const auto difficulty = [&] { return player->playerGameSession->Difficulty; };

    // The rows form a closed ring that starts at Medium, the difficulty a new player has here.
    // Each row relies on the tap of the one before, and after the fourth the value is Medium
    // again.
    const struct {
        Difficulty before, after;
    } cycle[] = {{Difficulty::Medium, Difficulty::Hard},
                 {Difficulty::Hard, Difficulty::Beginner},
                 {Difficulty::Beginner, Difficulty::Easy},
                 {Difficulty::Easy, Difficulty::Medium}};
    for (const auto& [before, after] : cycle) {
        EXPECT_EQ(difficulty(), before);
        Tap(Background(0));
        // Waits longer than the tenth of a second in which a further click is ignored, so that the
        // next tap counts.
        RunFor(0.2);
        EXPECT_EQ(difficulty(), after);
    }

    Tap(Background(0));
    // This tap comes too soon after the first and is dropped. If both counted, the difficulty
    // would go from Medium past Hard to Beginner.
    Tap(Background(0));
    EXPECT_EQ(difficulty(), Difficulty::Hard);
    RunFor(0.2);
    Tap(Background(1));
    RunFor(0.2);
    EXPECT_EQ(difficulty(), Difficulty::Hard);
}

TEST(LeaderFrames, FillTheLeadersPartOfTheScreen) {
    using Frame = ViewGameResultsMultiplayer::FramePlacement;
    // Players count from zero. Two share the width in halves; three or four get quarters. Sizes
    // are in canvas units, with the canvas at least 1920 by 1080 in the screen's proportions: 1440
    // by 1080 is scaled by 4/3 to 1920 by 1440, so a quarter is 960 by 720, while 2520 by 1080
    // stays as it is and gives 1260 by 540.
    const struct {
        int player, players;
        glm::vec2 screen;
        Frame frame;
    } cases[] = {
        {0, 2, {1920, 1080}, {{0, -540}, {960, 1080}}},  {1, 2, {1920, 1080}, {{960, -540}, {960, 1080}}},
        {3, 4, {1440, 1080}, {{960, -720}, {960, 720}}}, {0, 4, {1440, 1080}, {{0, 0}, {960, 720}}},
        {1, 3, {2520, 1080}, {{1260, 0}, {1260, 540}}},  {2, 3, {2520, 1080}, {{0, -540}, {1260, 540}}},
    };
    for (const auto& [player, players, screen, frame] : cases) {
        const Frame placed = ViewGameResultsMultiplayer::PlaceLeaderFrame(player, players, screen);
        EXPECT_NEAR(placed.anchoredPosition.x, frame.anchoredPosition.x, 0.5f) << player << " of " << players;
        EXPECT_NEAR(placed.anchoredPosition.y, frame.anchoredPosition.y, 0.5f) << player << " of " << players;
        EXPECT_NEAR(placed.size.x, frame.size.x, 0.5f) << player << " of " << players;
        EXPECT_NEAR(placed.size.y, frame.size.y, 0.5f) << player << " of " << players;
    }
}

TEST(LeaderFrames, PlacesAreSharedOnATieAndSkipAfterIt) {
    // A place is one more than the number of strictly higher percentages. Both 0.8 have one above
    // them and come second, and 0.5 has three above it and comes fourth, so place 3 is left out.
    // With all values equal, everyone is first.
    const std::vector<float> percents{0.9f, 0.8f, 0.8f, 0.5f};
    std::vector<int> places;
    for (const float percent : percents)
        places.push_back(ViewGameResultsMultiplayer::PlaceOf(percent, percents));
    EXPECT_EQ(places, (std::vector{1, 2, 2, 4}));
    const std::vector<float> tied{0.f, 0.f, 0.f};
    EXPECT_EQ(ViewGameResultsMultiplayer::PlaceOf(0, tied), 1);
}

} // namespace
} // namespace Vornhalt
