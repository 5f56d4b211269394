/*
 * Plugs in two to four pads and plays the multiplayer game with them: joining, choosing a song and
 * difficulty, split screen, pause, ranking and the way back. The fixture's list of pads ties the
 * steps together, since a pad's index in it is also the slot of its player in the join menu. That
 * order holds because the first pad is used last before the selection opens and the others then
 * join one after another. The tests read slot states, session players, cameras and the current
 * state to see that joining, leaving and unplugging leave no stale player behind.
 */
#include "support/Journey.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongMultiplayer.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTutorial.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/AutoPilot.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/multiplayer/UIPlayerJoinMenu.h"
#include "ui/results/UIMultiplayerResult.h"
#include "ui/results/ViewGameResultsMultiplayer.h"
#include "ui/views/ViewSongMenu.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"
#include "world/camera/GameCamera.h"
#include "world/track/LevelManager.h"
#include "world/walker/Walker.h"

namespace Vornhalt::Tovrask {
namespace {

using Engine::PadElement;
using State = UIMPPlayerSlot::State;

/// Players on pads of their own, from the main menu on.
class Multiplayer : public Testing::Journey {
public:
    static ApplicationRunner& Runner() { return *ApplicationRunner::Current(); }
    // Gives null while another state is current. Callers go straight on to the players, so they
    // first wait until the song has been reached.
    static std::shared_ptr<StateGame> Game() {
        return std::dynamic_pointer_cast<StateGame>(Runner().asm_.CurrentState());
    }
    static MenuSceneRoot& Menu() { return *MenuModule::Loaded()->GetSceneRoot<MenuSceneRoot>(); }
    static UIPlayerJoinMenu& JoinMenu() { return *Menu().viewSongMenu->playerJoinMenu; }
    static GameSession& Session() { return *GameSession::Current(); }

    // Presses and releases in separate updates. South is the default because joining, picking and
    // getting ready are all done with it.
    void Push(int pad, PadElement element = PadElement::South) {
        Play(*this, Engine::PadEvent{pad, element, 1});
        Play(*this, Engine::PadEvent{pad, element, 0});
        RunFor(0.1);
    }

    /// The first pad has been used last, so its player is the first to join.
    void EnterSelection(int padCount) {
        ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
        for (int pad = 0; pad < padCount; ++pad)
            pads.push_back(host.Pads().Plug());
        RunFor(0.1);
        // This press is what makes the first pad the last one used.
        Push(pads[0], PadElement::LeftStickButton);
        // The state is entered directly here, without a walk through the main menu.
        Runner().asm_.ChangeState(
            std::make_shared<StateSelectSongMultiplayer>(GameSession::Current(), 0, true, false, true));
        ASSERT_TRUE(Reaches<StateSelectSongMultiplayer>());
    }

    void JoinTheOthers() {
        // Starts at 1 because the first pad's player is in the selection already. One push lets a
        // player join, straight into the choice of difficulty.
        for (std::size_t pad = 1; pad < pads.size(); ++pad)
            Push(pads[pad]);
        RunFor(1);
    }

    /// The first player picks the first song, and everybody gets ready.
    void StartSong() {
        // The first player needs two pushes, one for the song and one for the difficulty, while
        // the others only have to confirm theirs. This is the extra one, and the loop below then
        // makes everybody ready.
        Push(pads[0]);
        ASSERT_EQ(JoinMenu().GetSlotState(0), State::DifficultySelection);
        for (const int pad : pads)
            Push(pad);
        ASSERT_TRUE(Reaches<StateGame>(8));
        RunFor(4);
    }

    static int ClearCameras() {
        // Counts by name among all cameras in the scene, since the cameras of the players are
        // found here too.
        return std::ranges::count_if(Engine::FindAll<Engine::Camera>(), [](const auto& camera) {
            return camera->Owner().Name() == "ClearCamera";
        });
    }

    // Shared by the tests for two, three and four players. It covers one whole round, from joining
    // to the main menu again.
    void PlaysInSplitScreenAndIsRanked(int count);

    // Filled by EnterSelection in the order of plugging in. A test that replaces a pad writes the
    // new number into the same place, which keeps index and slot together.
    std::vector<int> pads;
};

// A failed assertion in here returns from this method alone, which is enough because the calling
// tests do nothing after it.
void Multiplayer::PlaysInSplitScreenAndIsRanked(int count) {
    {
        ASSERT_NO_FATAL_FAILURE(EnterSelection(count));
        JoinTheOthers();
        ASSERT_EQ(std::ssize(Session().Players()), count);
        for (int slot = 1; slot < count; ++slot)
            EXPECT_EQ(JoinMenu().GetSlotState(slot), State::DifficultySelection);
        Photograph(fmt::format("JoinMenu{}", count));
        ASSERT_NO_FATAL_FAILURE(StartSong());

        // Each player flies a track of their own in a part of the screen of their own.
        const std::vector<Ref<Player>>& players = Game()->Players();
        ASSERT_EQ(std::ssize(players), count);
        // Duplicates collapse in a set, so a size equal to the number of players proves that no
        // two share a track or a corner. Two players on one track would give 1 instead of 2.
        std::set<const Level::LevelManager*> tracks;
        std::set<std::tuple<float, float>> corners;
        for (const Ref<Player>& player : players) {
            tracks.insert(player->walker->levelManager.get());
            const Engine::Rect viewport = player->gameCamera->Camera()->viewport;
            // No player may have more than half of the screen. The small addition leaves room for
            // rounding in the product.
            EXPECT_LE(viewport.width * viewport.height, 0.5f + 1e-4f);
            corners.insert({viewport.x, viewport.y});
        }
        EXPECT_EQ(std::ssize(tracks), count);
        EXPECT_EQ(std::ssize(corners), count);
        // Of the tested numbers of players, three is the one that needs the additional camera.
        EXPECT_EQ(ClearCameras(), count == 3 ? 1 : 0);
        // The first player flies by the autopilot, and the others miss everything.
        players.front()->autoPilot->isEnabled = true;
        RunFor(6);
        Photograph(fmt::format("Playing{}", count));

        ASSERT_TRUE(Reaches<StateGameResult>(200));
        RunFor(6);
        const ViewGameResultsMultiplayer& results = *Menu().viewGameResultsMultiplayer;
        ASSERT_TRUE(results.Owner().IsActive());
        const auto panels = results.Owner().GetComponentsInChildren<UIMultiplayerResult>();
        ASSERT_EQ(std::ssize(panels), count);
        std::vector<std::string> places;
        for (const Ref<UIMultiplayerResult>& panel : panels)
            places.push_back(panel->Owner()
                                 .Transform()
                                 .Find("*/PositionText")
                                 ->Owner()
                                 .GetComponent<Engine::Text>()
                                 ->String());
        // All who miss everything are level and share the second place, so four players give 1ST,
        // 2ND, 2ND, 2ND and no third or fourth.
        std::vector<std::string> expected(count, "2ND");
        expected.front() = "1ST";
        EXPECT_EQ(places, expected);
        Photograph(fmt::format("Results{}", count));

        Push(pads[0]);
        ASSERT_TRUE(Reaches<StateSelectSongMultiplayer>(5));
        EXPECT_EQ(std::ssize(Session().Players()), count);
        // Back from the results everybody is still joined, but the first player chooses the song
        // anew.
        EXPECT_EQ(JoinMenu().GetSlotState(0), State::SongSelect);
        Push(pads[0], PadElement::East);
        ASSERT_TRUE(Reaches<StateMainMenu>());
        // Leaving for the main menu has to empty the session, or the players would turn up in the
        // next game.
        EXPECT_THAT(Session().Players(), testing::IsEmpty());
    }
}

TEST_F(Multiplayer, TwoPlayersPlayInSplitScreenAndAreRanked) {
    PlaysInSplitScreenAndIsRanked(2);
}

TEST_F(Multiplayer, ThreePlayersPlayInSplitScreenAndAreRanked) {
    PlaysInSplitScreenAndIsRanked(3);
}

TEST_F(Multiplayer, FourPlayersPlayInSplitScreenAndAreRanked) {
    PlaysInSplitScreenAndIsRanked(4);
}

// The song must wait for two ready players at least, and a player who leaves must not start it by
// being the last one who was not ready.
TEST_F(Multiplayer, NeitherOneReadyPlayerNorADepartureStartsTheSong) {
    ASSERT_NO_FATAL_FAILURE(EnterSelection(3));
    Push(pads[0]);
    // The first push picked the song and this one makes the player ready, while the other two pads
    // are plugged in but have not joined.
    Push(pads[0]);
    ASSERT_EQ(JoinMenu().GetSlotState(0), State::Ready);
    RunFor(4);
    EXPECT_TRUE(IsIn<StateSelectSongMultiplayer>());

    JoinTheOthers();
    // Players one and two are ready now, and the third is still choosing.
    Push(pads[1]);
    ASSERT_EQ(JoinMenu().GetSlotState(1), State::Ready);
    Push(pads[2], PadElement::East);
    EXPECT_EQ(std::ssize(Session().Players()), 2);
    // With the third gone, everybody left had been ready. Both are set back to the difficulty, so
    // they have to confirm again.
    EXPECT_EQ(JoinMenu().GetSlotState(0), State::DifficultySelection);
    EXPECT_EQ(JoinMenu().GetSlotState(1), State::DifficultySelection);
    EXPECT_EQ(JoinMenu().GetSlotState(2), State::WaitingToJoin);
    RunFor(4);
    EXPECT_TRUE(IsIn<StateSelectSongMultiplayer>());

    // Cancel and OK in one update: back to the song, and then ready.
    Play(*this, Engine::PadEvent{pads[0], PadElement::East, 1},
         Engine::PadEvent{pads[0], PadElement::South, 1});
    RunFor(0.1);
    EXPECT_EQ(JoinMenu().GetSlotState(0), State::Ready);
}

// Takes the pads away in the short time between everybody being ready and the start of the song.
TEST_F(Multiplayer, PlayersWhosePadsAreAllUnpluggedGoBackToTheMainMenuAndNeverStartTheSong) {
    ASSERT_NO_FATAL_FAILURE(EnterSelection(2));
    JoinTheOthers();
    Push(pads[0]);
    for (const int pad : pads)
        Push(pad);
    // The song must not have begun yet, or the pads would be pulled in a running game and another
    // case would be tested.
    ASSERT_TRUE(IsIn<StateSelectSongMultiplayer>());
    for (const int pad : pads)
        host.Pads().Unplug(pad);
    RunFor(0.2);
    EXPECT_THAT(Session().Players(), testing::IsEmpty());
    // The hints are still there to be clicked.
    const auto hints =
        Menu().viewSongMenu->inputIndicators->Owner().GetComponentsInChildren<ButtonWithEvents>();
    // Without this an empty list would let the loop below click nothing, and the wait after it
    // would fail for an unclear reason.
    ASSERT_FALSE(hints.empty());
    // The hints are clicked from code, as no pad is left to press anything.
    for (const Ref<ButtonWithEvents>& hint : hints)
        hint->Click();
    ASSERT_TRUE(Reaches<StateMainMenu>(5));
}

// A quit song leads back to the join menu with its players, its song and its mode, not to the
// selection for one player.
TEST_F(Multiplayer, QuittingAPausedSongGoesBackToTheJoinPanelWithEveryPlayerStillThere) {
    ASSERT_NO_FATAL_FAILURE(EnterSelection(3));
    JoinTheOthers();
    ASSERT_NO_FATAL_FAILURE(StartSong());
    // Kept to compare with after quitting, when the session must still hold the same song.
    const Ref<LevelDefinition> song = Session().levelDefinition;
    // The second player pauses; the way out is the last row, one step up from the first.
    Push(pads[1], PadElement::Start);
    ASSERT_TRUE(Reaches<StateGamePause>(3));
    Push(pads[1], PadElement::DpadUp);
    Push(pads[1]);
    ASSERT_TRUE(Reaches<StateSelectSongMultiplayer>(5));

    EXPECT_EQ(std::ssize(Session().Players()), 3);
    EXPECT_FALSE(Session().isSingleplayer);
    EXPECT_EQ(Session().levelDefinition, song);
    EXPECT_EQ(JoinMenu().GetSlotState(0), State::SongSelect);
    EXPECT_EQ(JoinMenu().GetSlotState(1), State::DifficultySelection);
    EXPECT_EQ(JoinMenu().GetSlotState(2), State::DifficultySelection);
    EXPECT_EQ(JoinMenu().GetSlotState(3), State::WaitingToJoin);
    // Each pad still answers for its own player: the third one leaves.
    Push(pads[2], PadElement::East);
    EXPECT_EQ(std::ssize(Session().Players()), 2);
    EXPECT_EQ(JoinMenu().GetSlotState(2), State::WaitingToJoin);
    // The way out must also leave no errors in the log, even where the screen looks right.
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::IsEmpty());
}

// A lost pad pauses the game for its own player. When both causes meet in one update, the press
// decides whose pause it is.
TEST_F(Multiplayer, APauseAskedForInTheUpdateInWhichAnotherPadIsLostIsTheAskersOwn) {
    ASSERT_NO_FATAL_FAILURE(EnterSelection(2));
    JoinTheOthers();
    ASSERT_NO_FATAL_FAILURE(StartSong());
    host.Pads().Unplug(pads[1]);
    // The unplugging has not been followed by an update yet, so this one call delivers both to the
    // game.
    Play(*this, Engine::PadEvent{pads[0], PadElement::Start, 1});
    // The state is read at once and not waited for, because a pause that came later could have
    // another cause.
    const auto pause = std::dynamic_pointer_cast<StateGamePause>(Runner().asm_.CurrentState());
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->PauseOwner().get(), Session().Players().at(0).get());
}

// Goes through a lost and replaced pad, a pad lost at the results and then a song for one player,
// where everything made for the split screen has to be gone.
TEST_F(Multiplayer, AnUnpluggedPadPausesAndALaterSongForOneShowsNoTraceOfTheSplitScreen) {
    ASSERT_NO_FATAL_FAILURE(EnterSelection(3));
    JoinTheOthers();
    ASSERT_NO_FATAL_FAILURE(StartSong());
    host.Pads().Unplug(pads[1]);
    ASSERT_TRUE(Reaches<StateGamePause>(3));
    // The new pad takes the place of the lost one, for the player who had it.
    pads[1] = host.Pads().Plug();
    RunFor(0.5);
    Push(pads[0]);
    ASSERT_TRUE(Reaches<StateGame>(5));
    RunFor(2);
    // Two seconds later the song still runs, so the replaced pad does not bring the pause back.
    EXPECT_TRUE(IsIn<StateGame>());

    ASSERT_TRUE(Reaches<StateGameResult>(200));
    // Whose pad is gone at the end of the song has left when the others come back.
    host.Pads().Unplug(pads[2]);
    RunFor(1);
    // Two pushes a second apart lead out of the results here. After a wait of six seconds, as in
    // the shared round above, one is enough.
    Push(pads[0]);
    RunFor(1);
    Push(pads[0]);
    ASSERT_TRUE(Reaches<StateSelectSongMultiplayer>(5));
    EXPECT_EQ(std::ssize(Session().Players()), 2);
    EXPECT_EQ(JoinMenu().GetSlotState(0), State::SongSelect);
    EXPECT_EQ(JoinMenu().GetSlotState(1), State::DifficultySelection);
    EXPECT_EQ(JoinMenu().GetSlotState(2), State::WaitingToJoin);
    Push(pads[0], PadElement::East);
    ASSERT_TRUE(Reaches<StateMainMenu>());

    ASSERT_NO_FATAL_FAILURE(StartFirstSongFromMainMenu());
    // The song selection is the same view for one player and for several, so its join panel has to
    // be hidden again.
    EXPECT_FALSE(Menu().viewSongMenu->multiplayerPanel->Owner().IsActive());
    RunFor(4);
    EXPECT_TRUE(Session().isSingleplayer);
    ASSERT_EQ(Game()->Players().size(), 1u);
    // The camera must be back to the whole screen, from corner 0, 0 with the size 1, 1.
    const Engine::Rect viewport = Game()->Players().front()->gameCamera->Camera()->viewport;
    EXPECT_EQ(std::tuple(viewport.x, viewport.y, viewport.width, viewport.height),
              std::tuple(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(ClearCameras(), 0);
    // A count of one for cameras, displays and players shows that those of the other players were
    // destroyed and not just hidden from the session.
    EXPECT_EQ(Engine::FindAll<GameCamera>().size(), 1u);
    EXPECT_EQ(Engine::FindAll<PlayerHUD>().size(), 1u);
    EXPECT_EQ(Engine::FindAll<Player>().size(), 1u);
    Photograph("OnePlayerAfterSeveral");
}

} // namespace
} // namespace Vornhalt::Tovrask
