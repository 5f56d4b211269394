/*
 * Plays notes, boosts, mode results and finished songs into the achievement code and checks which
 * ids come out. The fixture installs a recording service in the global `Achievements` and shares
 * one session, one joined player and one profile across a test. Helpers that return awards also
 * empty the record, so each result holds only what that step earned. Earlier steps still count: an
 * id already earned by a song is not listed again, so the order of calls within a test matters.
 */
#include "services/achievements/Achievements.h"

#include "audio/song/MusicDefinition.h"
#include "engine/content/Assets.h"
#include "engine/core/Global.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/LevelSceneDefinition.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "gameplay/scoring/ScoreDefinition.h"
#include "services/achievements/AchievementTracker.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/profile/UserData.h"
#include "services/progression/Progression.h"
#include "support/InputTest.h"

namespace Vornhalt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tovrask::LevelDefinition;

// Keeps awards in the order they arrive, duplicates included, while progress keeps just the latest
// value for an id.
struct RecordingService final : Services::IAchievementsService {
    void Award(int id) override { awards.push_back(id); }
    void Progress(int id, std::uint32_t current, std::uint32_t /*max*/) override { progress[id] = current; }

    std::vector<int> awards;
    std::map<int, std::uint32_t> progress;
};

struct EarningAchievements : Testing::InputTest {
    EarningAchievements() {
        // The member initialisers have run before this body, so `service` already points to the
        // recorder. The global and the fixture share it, which lets a test read what the tracker
        // sent.
        Engine::Global<Services::Achievements>().service = service;
        session->levelDefinition = AddLevel("first");
    }

    /// In the campaign, with four notes that are worth 48 points at most.
    Ref<LevelDefinition> AddLevel(const std::string& id) {
        const auto level = Engine::CreateAsset<LevelDefinition>();
        level->CreateEmpty();
        level->levelId = id;
        level->songPackage = Tovrask::SongPackage::Campaign;
        level->MusicDefinition = Engine::Assets::Load<MusicDefinition>("songs/first-light/music");
        // Every difficulty gets the same four notes, so the 48 points, 12 a note, hold whichever
        // difficulty a test finishes.
        for (int difficulty = 0; difficulty < difficultyCount; ++difficulty)
            level->Modes->StrumPattern.SetStrums(Difficulty(difficulty), std::vector<Strum>(4));
        levels.push_back(level);
        return level;
    }

    /// Gives what was newly awarded.
    /// A song of four notes, of which `unjudged` are played by the ship itself.
    std::vector<int> FinishSong(Difficulty difficulty, int hits, int perfects, int points, int unjudged = 0) {
        played.Difficulty = difficulty;
        played.PlayerScore.TotalMaxEvents = 4;
        played.PlayerScore.UnjudgedNotes = unjudged;
        // Notes that the ship plays count toward the four of the song but not toward those passed:
        // with `unjudged` at 2, two of four are passed.
        played.PlayerScore.TotalPassedEvents = 4 - unjudged;
        played.PlayerScore.TotalGoodEvents = hits;
        played.PlayerScore.perfectCount = perfects;
        played.PlayerScore.ScorePoints = points;
        AchievementTracker::EvaluateGameSession(*session, *Engine::CreateAsset<ScoreDefinition>(),
                                                *Engine::CreateAsset<BadgeDefinitions>(), levels);
        // Hands over the list and leaves an empty one, so the next song starts with no old awards
        // in it.
        return std::exchange(service->awards, {});
    }

    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    // Joining here gives the session its player before any test body runs. The reference reaches
    // that player's own record, so values written to `played` are what the tracker finds through
    // the session.
    PlayerGameSession& played = *session->Join()->playerGameSession;
    Tovrask::UserData& profile = ApplicationSession::OnlineUserData();
    std::vector<Ref<LevelDefinition>> levels;
};

TEST_F(EarningAchievements, ARunOfPerfectHitsIsBrokenByAnythingButFreeFlight) {
    const auto play = [](std::string_view notes) {
        for (const char note : notes)
            AchievementTracker::EvaluatePickupEvent(nullptr, note != 'x', note == 'P', note == 'f');
    };
    // `P` is a perfect hit, `i` a hit that is not perfect, `x` a miss and `f` free flight. `i` and
    // `x` each end a run of four. The closing `PPffPP` leaves four perfect hits standing, since
    // free flight does not end the run.
    play("PPPPiPPPPxPPffPP");
    EXPECT_THAT(service->awards, IsEmpty());
    // Six more join the four left over and make ten. Had free flight ended the run, there would be
    // only eight.
    play("PPPPPP");
    EXPECT_THAT(service->awards, ElementsAre(4, 10));
    EXPECT_THAT(profile.awardedAchievments, ElementsAre(4, 10));
}

TEST_F(EarningAchievements, OnlyABoostOnHardInASoloSongWithoutAMissIsPerfect) {
    const auto player = LoadObjects("<Object/>")->AddComponent<Tovrask::Player>();
    player->gameSession = session;
    player->playerSetting = session->FirstPlayer();
    const auto boost = [&](Difficulty difficulty, bool isSingleplayer, bool isMissed) {
        played.Difficulty = difficulty;
        session->isSingleplayer = isSingleplayer;
        // A miss before the boost starts does not count against it.
        AchievementTracker::EvaluatePickupEvent(nullptr, false, false, false);
        AchievementTracker::EvaluateBoost(*player, true);
        if (isMissed)
            AchievementTracker::EvaluatePickupEvent(nullptr, false, false, false);
        // Awards are read only after the boost has ended, so a miss between start and end can
        // still spoil it.
        AchievementTracker::EvaluateBoost(*player, false);
        return std::exchange(service->awards, {});
    };
    // Each refused boost differs from the last, awarded one in a single condition: a miss, the
    // difficulty, or not playing solo.
    EXPECT_THAT(boost(Difficulty::Hard, true, true), IsEmpty());
    EXPECT_THAT(boost(Difficulty::Medium, true, false), IsEmpty());
    EXPECT_THAT(boost(Difficulty::Hard, false, false), IsEmpty());
    EXPECT_THAT(boost(Difficulty::Hard, true, false), ElementsAre(9));
}

TEST_F(EarningAchievements, APerfectFlightNeedsNotesAndAllOfThem) {
    // Each of these four falls short in one way: no notes at all, 11 of 12, another mode type, and
    // a false flag. Zero of zero must not pass as complete. The award comes from `AddModeResult`
    // itself, without a finished song.
    played.PlayerStatistics.AddModeResult({ModeType::Freefly, 0, 0, 0, 0}, true);
    played.PlayerStatistics.AddModeResult({ModeType::Freefly, 0, 0, 12, 11}, true);
    played.PlayerStatistics.AddModeResult({ModeType::List, 0, 0, 12, 12}, true);
    played.PlayerStatistics.AddModeResult({ModeType::Freefly, 0, 0, 12, 12}, false);
    EXPECT_THAT(service->awards, IsEmpty());
    played.PlayerStatistics.AddModeResult({ModeType::Freefly, 0, 0, 12, 12}, true);
    EXPECT_THAT(service->awards, ElementsAre(3));
}

TEST_F(EarningAchievements, ASongIsJudgedByItsDifficulty) {
    // A full score under the autopilot earns nothing, and uses nothing up: the next song still
    // brings 1, 5 and 11.
    session->devAutoPilot = true;
    EXPECT_THAT(FinishSong(Difficulty::Hard, 4, 4, 48), IsEmpty());
    session->devAutoPilot = false;
    EXPECT_THAT(FinishSong(Difficulty::Beginner, 4, 2, 48), ElementsAre(1, 5, 11));
    EXPECT_THAT(FinishSong(Difficulty::Medium, 4, 2, 40), ElementsAre(8));
    EXPECT_THAT(FinishSong(Difficulty::Hard, 3, 3, 44), ElementsAre(20, 23));
}

TEST_F(EarningAchievements, EveryNoteHitPerfectlyIsAllOfThemThoughTheShipJumpsByItself) {
    // Two notes are judged and both are hit, which earns the same ids as four hits out of four. Id
    // 20 waits for the next song, where both are perfect and bring 24 points, the most that two
    // notes can give.
    EXPECT_THAT(FinishSong(Difficulty::Beginner, 2, 1, 20, 2), ElementsAre(1, 5, 11));
    EXPECT_THAT(FinishSong(Difficulty::Beginner, 2, 2, 24, 2), ElementsAre(20));
}

TEST_F(EarningAchievements, TheProfileCountsBadgesProgressAndPoints) {
    AddLevel("second");
    // `levels` holds the same asset, so changing the package after adding it also changes what the
    // tracker is given.
    AddLevel("extra")->songPackage = Tovrask::SongPackage::Extra;
    for (const Ref<LevelDefinition>& level : levels) {
        // S+, S, A, and an S+ on Beginner, which does not count.
        for (const auto& [difficulty, rating] : {std::pair{0, 6}, {1, 5}, {2, 4}, {3, 6}})
            profile.GetLevelScore(level->levelId, Difficulty(difficulty))->ratingIndex = rating;
        Modules::ProgressionModules::Progression::SetLevelProgress(100, level->sceneDefinition->worldIndex,
                                                                   level->levelId, profile.worldProgression);
    }
    // One point short of the 250,000 that bring id 17. The song adds no points, so the service is
    // told exactly this total as progress.
    profile.accumulatedScore = 249'999;

    session->isSingleplayer = false;
    EXPECT_THAT(FinishSong(Difficulty::Easy, 0, 0, 0), ElementsAre(2, 18));
    EXPECT_EQ(service->progress[17], 249'999u);

    session->isSingleplayer = true;
    profile.accumulatedScore = 250'000;
    EXPECT_THAT(FinishSong(Difficulty::Easy, 0, 0, 0), ElementsAre(1, 6, 17));
}

} // namespace
} // namespace Vornhalt
