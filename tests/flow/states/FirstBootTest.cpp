/*
 * Follows a first play from a developer's start to the main menu, and checks the cutscene that
 * leads there on its own. The fixture replaces the start state before the first scene loads; the
 * tests then wait for StateGame and for a player, since neither is there at once. From then on the
 * timetable test moves by differences between the constants of StateFirstBootJourney and looks at
 * the steering locks and the score tier just before and after each change.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/states/game/StateFirstBootJourney.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/menu/StateBoot.h"
#include "flow/states/menu/StateCutscene.h"
#include "flow/states/menu/StateMainMenu.h"
#include "framework/application/ApplicationHooks.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/ApplicationSession.h"
#include "framework/application/DeveloperStates.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/PlayerScore.h"
#include "services/profile/UserData.h"
#include "support/Journey.h"

namespace Vornhalt::Tovrask {
namespace {

/// The first play as a developer starts it, and the cutscenes that follow it.
class FirstBoot : public Testing::Journey {
public:
    static std::shared_ptr<Applications::ApplicationState> CurrentState() {
        return ApplicationRunner::Current()->asm_.CurrentState();
    }

    void StartFirstBoot() {
        const auto* entry = Applications::DeveloperStates::Find("first-boot");
        ASSERT_TRUE(entry);
        // The hook is called later, so the lambda carries its own copy of make.
        ApplicationHooks::Current().newStartState = [make = entry->make] {
            return std::make_shared<StateBoot>(make());
        };
        runtime->LoadFirstScene();
    }
};

TEST_F(FirstBoot, TheShipIsHandedOverOnTheTimetableAndTheIntroLeadsToTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(StartFirstBoot());
    ASSERT_TRUE(RunUntil(IsIn<StateGame>, 30));
    const auto game = std::dynamic_pointer_cast<StateGame>(CurrentState());
    // Players may still be empty when the state begins, so that is tested before front() is used.
    // The input lock marks the point from which the runs below are counted.
    ASSERT_TRUE(RunUntil(
        [&] { return !game->Players().empty() && game->Players().front()->steering->disableInput; }, 20));
    const Ref<Player> player = game->Players().front();
    const PlayerLevelPump& tier = player->PlayerScore().ScoreTier;
    EXPECT_EQ(tier.CurrentLevel, 0) << "raised to the third tier and dropped to the first";
    EXPECT_TRUE(player->steering->disableRoll);

    constexpr double captionShown = 3;
    RunFor(captionShown - 0.3);
    Photograph("FirstBootCaption");
    // With the 2.7 s before it, this run ends 0.55 s short of inputUnlockTime, counted from the
    // end of the wait, so input must still be locked. The next half second brings the unlock.
    RunFor(StateFirstBootJourney::inputUnlockTime - captionShown - 0.25);
    EXPECT_TRUE(player->steering->disableInput);
    RunFor(0.5);
    EXPECT_FALSE(player->steering->disableInput);
    // Running by the distance between two entries keeps the offset from the timetable, so the tier
    // is looked at as late as the input was.
    RunFor(StateFirstBootJourney::tierRaiseTime - StateFirstBootJourney::inputUnlockTime);
    EXPECT_EQ(tier.CurrentLevel, PlayerLevelPump::LevelCount() - 1);
    // Half a second less than the distance looks before the roll unlocks; the full second after it
    // looks past the unlock.
    RunFor(StateFirstBootJourney::rollUnlockTime - StateFirstBootJourney::tierRaiseTime - 0.5);
    EXPECT_TRUE(player->steering->disableRoll);
    RunFor(1);
    EXPECT_FALSE(player->steering->disableRoll);
    // The test types no keys during the song, so notes go by uncaught while the tier has to stay
    // at the top.
    EXPECT_EQ(tier.CurrentLevel, PlayerLevelPump::LevelCount() - 1) << "missed notes cost no tier";

    // The intro, a video cutscene, ends as it starts.
    ASSERT_TRUE(Reaches<StateMainMenu>(200));
    EXPECT_TRUE(GameSession::Current()->Players().empty());
    EXPECT_TRUE(ApplicationSession::OnlineUserData().hasPlayedFirstBoot);
    EXPECT_FALSE(GameSession::Current()->isInFirstBoot);
}

TEST_F(FirstBoot, TheCaptionsGiveWayToThePauseMenu) {
    ASSERT_NO_FATAL_FAILURE(StartFirstBoot());
    ASSERT_TRUE(RunUntil(IsIn<StateGame>, 30));
    const auto game = std::dynamic_pointer_cast<StateGame>(CurrentState());
    ASSERT_TRUE(RunUntil([&] { return !game->Players().empty(); }, 20));
    // The captions need time to appear. The check that their canvas is enabled keeps the last
    // expectation from passing on captions that were never shown.
    RunFor(2.7);
    const std::vector<Ref<Engine::SceneObject>> roots = Engine::Scenes::AllRoots();
    // The captions hang under a root object of their own, found by its name among the roots of all
    // scenes.
    const auto root =
        std::ranges::find_if(roots, [](const auto& object) { return object->Name() == "FirstBootJourney"; });
    ASSERT_NE(root, roots.end());
    const Ref<Engine::Canvas> captions = (*root)->GetComponentInChildren<Engine::Canvas>();
    ASSERT_TRUE(captions && captions->IsEnabled());

    Type(Key::Escape);
    ASSERT_TRUE(Reaches<StateGamePause>());
    EXPECT_FALSE(captions->IsEnabled());
}

TEST_F(FirstBoot, TheIntroEndsAsItStarts) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    const auto session = GameSession::Current();
    const auto menu = CurrentState();
    menu->ChangeState(std::make_shared<StateCutscene>(
        session, StateCutscene::introWorld, 0,
        [session] { return std::make_shared<StateMainMenu>(session, false); }, nullptr));
    // Being in a StateMainMenu is not enough, since the test starts in one. The cutscene's
    // callback makes a new state, and holding the old one in menu lets the two be told apart. Two
    // seconds leave no room for a long video.
    EXPECT_TRUE(RunUntil([&] { return IsIn<StateMainMenu>() && CurrentState() != menu; }, 2));
}

} // namespace
} // namespace Vornhalt::Tovrask
