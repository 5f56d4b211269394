#include "audio/cutscene/SubtitlesManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/states/game/StateFirstBootJourney.h"
#include "flow/states/game/StateGame.h"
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

using Engine::Key;

/// The first play as a developer starts it, and the cutscenes that follow it.
class FirstBoot : public Testing::Journey {
public:
    static std::shared_ptr<Applications::ApplicationState> CurrentState() {
        return ApplicationRunner::Current()->asm_.CurrentState();
    }

    void StartFirstBoot() {
        const auto* entry = Applications::DeveloperStates::Find("first-boot");
        ASSERT_TRUE(entry);
        ApplicationHooks::Current().newStartState = [make = entry->make] {
            return std::make_shared<StateBoot>(make());
        };
        runtime->LoadFirstScene();
    }

    /// The text that the cutscene's subtitles show now.
    static std::string Subtitle() { return Engine::FindFirst<SubtitlesManager>()->labels.front()->String(); }

    /// From the main menu: the intro video, which goes back to a new main menu.
    void StartIntro() {
        const auto session = GameSession::Current();
        CurrentState()->ChangeState(std::make_shared<StateCutscene>(
            session, StateCutscene::introWorld, 0,
            [session] { return std::make_shared<StateMainMenu>(session, false); }, nullptr));
        ASSERT_TRUE(RunUntil(IsIn<StateCutscene>, 5));
    }
};

TEST_F(FirstBoot, TheShipIsHandedOverOnTheTimetableAndTheIntroLeadsToTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(StartFirstBoot());
    ASSERT_TRUE(RunUntil(IsIn<StateGame>, 30));
    const auto game = std::dynamic_pointer_cast<StateGame>(CurrentState());
    ASSERT_TRUE(RunUntil(
        [&] { return !game->Players().empty() && game->Players().front()->steering->disableInput; }, 20));
    const Ref<Player> player = game->Players().front();
    const PlayerLevelPump& tier = player->PlayerScore().ScoreTier;
    EXPECT_EQ(tier.CurrentLevel, 0) << "raised to the third tier and dropped to the first";
    EXPECT_TRUE(player->steering->disableRoll);

    constexpr double captionShown = 3;
    RunFor(captionShown - 0.3);
    Photograph("FirstBootCaption");
    RunFor(StateFirstBootJourney::inputUnlockTime - captionShown - 0.25);
    EXPECT_TRUE(player->steering->disableInput);
    RunFor(0.5);
    EXPECT_FALSE(player->steering->disableInput);
    RunFor(StateFirstBootJourney::tierRaiseTime - StateFirstBootJourney::inputUnlockTime);
    EXPECT_EQ(tier.CurrentLevel, PlayerLevelPump::LevelCount() - 1);
    RunFor(StateFirstBootJourney::rollUnlockTime - StateFirstBootJourney::tierRaiseTime - 0.5);
    EXPECT_TRUE(player->steering->disableRoll);
    RunFor(1);
    EXPECT_FALSE(player->steering->disableRoll);
    EXPECT_EQ(tier.CurrentLevel, PlayerLevelPump::LevelCount() - 1) << "missed notes cost no tier";

    ASSERT_TRUE(Reaches<StateCutscene>(200));
    EXPECT_TRUE(GameSession::Current()->Players().empty());
    RunFor(1);
    EXPECT_EQ(Subtitle(), "Every world has a song.");
    Photograph("IntroCutscene");
    ASSERT_TRUE(Reaches<StateMainMenu>(12)) << "the video plays to its end";
    EXPECT_TRUE(ApplicationSession::OnlineUserData().hasPlayedFirstBoot);
    EXPECT_FALSE(GameSession::Current()->isInFirstBoot);
}

TEST_F(FirstBoot, TheIntroShowsEachSubtitleInItsTimeAndIsSkippedByAHold) {
    ASSERT_NO_FATAL_FAILURE(StartAtMainMenu());
    ASSERT_NO_FATAL_FAILURE(StartIntro());
    const struct {
        double at;
        std::string shown;
    } subtitles[] = {
        {0.5, ""}, {1, "Every world has a song."}, {3.9, ""}, {4.4, "Yours waits at the end\nof the track."}};
    double now = 0;
    for (const auto& [at, shown] : subtitles) {
        RunFor(at - now);
        now = at;
        EXPECT_EQ(Subtitle(), shown) << at;
    }

    using Hold = std::function<void(bool)>;
    const glm::vec2 middle{640, 360};
    const struct {
        const char* name;
        Hold hold;
    } holds[] = {
        {"finger",
         [&](bool down) {
             Play(*this,
                  Engine::FingerEvent{
                      1, down ? Engine::FingerEvent::Kind::Down : Engine::FingerEvent::Kind::Up, middle});
         }},
        {"mouse",
         [&](bool down) {
             Play(*this, Engine::MouseButtonEvent{Engine::MouseButton::Left, down, middle});
         }},
        {"Cancel",
         [&](bool down) { Play(*this, down ? Testing::Press(Key::Escape) : Testing::Release(Key::Escape)); }},
    };
    for (const auto& [name, hold] : holds) {
        if (!IsIn<StateCutscene>()) {
            ASSERT_NO_FATAL_FAILURE(StartIntro());
        }
        hold(true);
        RunFor(0.6);
        hold(false);
        RunFor(0.5);
        hold(true);
        RunFor(0.9);
        EXPECT_TRUE(IsIn<StateCutscene>()) << name << ": letting go starts the hold again";
        if (std::string(name) == "finger")
            Testing::TakePicture("IntroSkipMeter");
        RunFor(0.2);
        hold(false);
        EXPECT_TRUE(RunUntil(IsIn<StateMainMenu>, 2)) << name;
        RunFor(1);
    }
}

} // namespace
} // namespace Vornhalt::Tovrask
