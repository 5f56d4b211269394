/*
 * Starts the game from command-line words and checks what state, level or scene it arrives at.
 * `StartWith` parses the words, wires the start and loads the first scene; the tests then run the
 * game on with `RunUntil` or `RunFor` before they look at the result. Words that must be refused
 * go through `Parse` alone, except for an unknown level, which the wiring rejects.
 */
#include "app/CommandLine.h"
#include "app/Wiring.h"
#include "audio/AudioModule.h"
#include "audio/song/MusicHandler.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Assets.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/session/LevelDefinition.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/menu/StateExtraCredits.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/DeveloperStates.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "support/EngineTest.h"
#include "tools/log/LogModule.h"

namespace Vornhalt {
namespace {

using Tovrask::GameSession;

class DeveloperStart : public Testing::EngineTest {
public:
    /// Parses the words after the program's name; empty when they are refused.
    static std::optional<CommandLine> Parse(std::vector<const char*> words) {
        // `CommandLine::Parse` is given an argument list like that of `main`, where the first
        // entry is the program's name.
        words.insert(words.begin(), "tovrask");
        auto parsed = CommandLine::Parse(std::ssize(words), words.data());
        if (const auto* line = std::get_if<CommandLine>(&parsed))
            return *line;
        return std::nullopt;
    }

    void StartWith(std::vector<const char*> words) {
        const std::optional<CommandLine> line = Parse(std::move(words));
        // A failed assertion leaves only this helper, so the test that called it still runs on.
        ASSERT_TRUE(line);
        WireDeveloperStart(*line);
        runtime->LoadFirstScene();
    }

    template <class State>
    static State* Current() {
        // Null while another state is current, so the tests can poll it as a condition.
        return dynamic_cast<State*>(ApplicationRunner::Current()->asm_.CurrentState().get());
    }
};

TEST_F(DeveloperStart, PlaysALevelAtTheChosenDifficultyFromTheChosenTime) {
    StartWith({"--level", "zenith", "--difficulty", "Hard", "--at", "40"});
    const auto isPlaying = [] {
        const auto* game = Current<Tovrask::StateGame>();
        // The earlier tests guard the later ones: `Players()[0]` may be read only once there is a
        // state and a player in it.
        return game && !game->Players().empty() && game->Players()[0]->musicHandler->IsMusicPlaying();
    };
    ASSERT_TRUE(RunUntil(isPlaying, 30));
    RunFor(1);
    const auto& player = *Current<Tovrask::StateGame>()->Players()[0];
    // 40 from the start plus the 1 just run gives 41; the tolerance accepts 40 to 42, as the music
    // may have begun a little before the poll saw it.
    EXPECT_NEAR(player.musicHandler->PlaybackTime(), 41, 1);
    EXPECT_EQ(GameSession::Current()->levelDefinition->levelId, "zenith");
    EXPECT_EQ(player.playerSetting->playerGameSession->Difficulty, Difficulty::Hard);
    EXPECT_TRUE(GameSession::Current()->isInEditMode);
}

TEST_F(DeveloperStart, PlaysALevelAtTheProfilesMusicVolume) {
    StartWith({"--level", "zenith"});
    ASSERT_TRUE(RunUntil([] { return Current<Tovrask::StateGame>() != nullptr; }, 30));
    const Ref<Engine::AudioMixerGroup> music =
        Engine::Assets::Load<Engine::AudioMixerGroup>("audio/Mixers#Music");
    // Read before the volume is set to 0 decibels. Dividing the two gains cancels whatever else
    // the group's gain holds, so the ratio is the profile's volume alone.
    const float heard = music->Gain();
    Modules::AudioModules::AudioModule::AudioProvider().SetVolume("MasterMixer", "MusicVolume", 0);
    EXPECT_NEAR(heard / music->Gain(), Tovrask::GlobalSettings::Live().MusicVolume(), 1e-5);
    // At a volume of 1 the ratio would be 1 even if the start ignored the profile, and the check
    // above would prove nothing.
    EXPECT_LT(Tovrask::GlobalSettings::Live().MusicVolume(), 1);
}

TEST_F(DeveloperStart, EntersAListedStateAfterLoadingTheProfile) {
    StartWith({"--start", "credits"});
    EXPECT_TRUE(RunUntil([] { return Current<Tovrask::StateExtraCredits>() != nullptr; }, 20));
}

TEST_F(DeveloperStart, OpensAListedSceneInPlaceOfTheMenus) {
    StartWith({"--start", "timers"});
    const auto isOpen = [] {
        const auto roots = Engine::Scenes::AllRoots();
        return std::ranges::any_of(roots, [](const auto& root) { return root->Name() == "TestTimers"; });
    };
    EXPECT_TRUE(RunUntil(isOpen, 20));
}

TEST_F(DeveloperStart, EveryListedStartRunsWithoutAnError) {
    for (const Applications::DeveloperStates::Entry& entry : Applications::DeveloperStates::All()) {
        // A fresh game for each entry, so one start can't lean on what the one before it left.
        Restart();
        StartWith({"--start", entry.name.c_str()});
        RunFor(5);
        // The old test bed says, as an error, that it no longer fits.
        const std::size_t expectedErrors = entry.name == "music-sync" ? 1 : 0;
        EXPECT_EQ(TakeLog(Engine::Log::Level::Error).size(), expectedErrors) << entry.name;
    }
}

TEST_F(DeveloperStart, PutsTheLogOverlayOverTheGame) {
    StartWith({"--start", "log-overlay"});
    EXPECT_TRUE(RunUntil([] { return Current<Tovrask::StateLanguageSelect>() != nullptr; }, 20));
    EXPECT_TRUE(Engine::FindFirst<Modules::LogModules::LogModuleRoot>());
}

TEST_F(DeveloperStart, PlaysALevelInSplitScreenWithTheOthersOnTheAutopilot) {
    StartWith({"--level", "undertow", "--players", "3"});
    const auto isPlaying = [] {
        const auto* game = Current<Tovrask::StateGame>();
        return game && std::ssize(game->Players()) == 3 && game->Players()[0]->musicHandler->IsMusicPlaying();
    };
    ASSERT_TRUE(RunUntil(isPlaying, 30));
    EXPECT_FALSE(GameSession::Current()->isSingleplayer);
}

TEST_F(DeveloperStart, RefusesWhatDoesNotGoTogether) {
    const std::vector<const char*> refused[] = {
        {"--difficulty", "Hard"},
        {"--at", "3"},
        {"--level", "zenith", "--difficulty", "Tough"},
        {"--level", "zenith", "--players", "5"},
        {"--level", "zenith", "--start", "credits"},
        {"--start", "nowhere"},
        {"--level", "zenith", "--at", "-1"},
    };
    for (const std::vector<const char*>& words : refused)
        EXPECT_FALSE(Parse(words)) << testing::PrintToString(words);
    // An unknown level still parses, unlike an unknown `--start` name above; it is the wiring that
    // throws.
    EXPECT_THROW(WireDeveloperStart(*Parse({"--level", "nowhere"})), std::runtime_error);
}

} // namespace
} // namespace Vornhalt
