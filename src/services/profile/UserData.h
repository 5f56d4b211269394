#pragma once

#include "engine/core/Callback.h"
#include "engine/input/ControllerMap.h"
#include "flow/session/GlobalSettings.h"
#include "gameplay/chart/Difficulty.h"
#include "services/profile/LevelScores.h"
#include "services/progression/WorldProgression.h"

#include <optional>

namespace Vornhalt::Tovrask {

/// The player's whole profile. There is one, `ApplicationSession::OnlineUserData()`; a load replaces its
/// settings and the contents of its maps, so keep no references into it.
class UserData : public Engine::Tracked {
public:
    /// A level's id and a difficulty.
    using LevelKey = std::pair<std::string, Vornhalt::Difficulty>;

    /// What the bytes of a save came to.
    struct ReadResult {
        /// Null when they hold no profile that can be read: something else, or one too damaged to read.
        std::shared_ptr<UserData> profile;
        /// False when they may hold progress that the profile lacks.
        bool isUnderstood = false;
    };

    /// The least that a save takes, in bytes.
    static constexpr std::size_t kSaveDataMaxSize = 65536;

    UserData() { SetDefaults(); }

    /// Refills it from the save file, unless it is busy. `isLoaded` and `LoadWasSuccessful` tell the outcome.
    void Load();
    /// Reports whether the file was written, and clears `isDirty` either way. When busy it reports false.
    void Save(Engine::Callback<void(bool)> onComplete);
    /// A load or a save is under way.
    bool IsBuzy() const { return isWorking; }
    /// It holds changes that the file may lack: it is dirty, or the last save failed. A load would lose them.
    bool HasUnsavedChanges() const { return isDirty || hasFailedToSave; }

    /// The bytes of a save, and those of the last one.
    std::string WriteToBuffer() const;
    static const std::string& ByteBuffer();
    /// Throws only for fewer than four bytes.
    static ReadResult ReadUserData(std::string_view bytes);
    /// Ends a load with these bytes; without any it fails, with the defaults. Bytes that hold no profile
    /// fail it too, and leave the profile as it was. Gives `isUnderstood`.
    bool DecodeBytes(std::optional<std::string_view> bytes);

    /// Leaves the worlds, the tutorial and first-boot flags, the privacy version, the accumulated score and
    /// the difficulty as they are.
    void SetDefaults();

    /// The last one chosen.
    Vornhalt::Difficulty Difficulty() const { return difficulty; }
    void SetDifficulty(Vornhalt::Difficulty chosen);

    /// The stored record itself, added if there was none. Changing it does not mark the profile dirty.
    std::shared_ptr<LevelScores> GetLevelScore(const std::string& levelId, Vornhalt::Difficulty played);
    bool LevelHasScore(const std::string& levelId, Vornhalt::Difficulty played) const;
    void SetLevelScore(const std::string& levelId, Vornhalt::Difficulty played,
                       std::shared_ptr<LevelScores> score);
    int GetSumOfMaxScoreOfEachLevel() const;

    std::int64_t GetAccumulatedScore() const { return accumulatedScore; }
    void AccumulateScore(int score);

    bool GetHasAwardedAchievement(int id) const;
    void AwardAchievement(int id);
    int GetNumSBadges() const { return numSBadges; }
    int GetNumABadges() const { return numABadges; }
    void AwardSBadge() { ++numSBadges; }
    void AwardABadge() { ++numABadges; }

    bool GetHasAnyWorldProgression() const;
    /// Forgets scores, worlds, tutorial and first boot, without marking the profile dirty.
    void ResetProgression();
    void Prestige();

    bool HasNotFinishedTutorial() const { return !HasFinishedTutorial; }
    void RegisterFinishedTutorial(bool isFinished);
    void RegisterHasPlayedFirstBoot() { hasPlayedFirstBoot = true; }
    void RegisterAcceptedGDPR(bool allowsPersonalizedAds);
    void RegisterPersonalizedAds(bool allowsPersonalizedAds);

    // For this run only.
    bool isLoaded = false;
    bool LoadWasSuccessful = false;
    bool didBeatARecord = false;
    /// Changed since the last save.
    bool isDirty = false;
    bool hasSeenSongSelectThisSession = false;

    // Saved.
    std::shared_ptr<GlobalSettings> settings;
    OrderedMap<LevelKey, int> daily;
    OrderedMap<LevelKey, std::shared_ptr<LevelScores>> levelScores;
    Modules::ProgressionModules::Worlds worldProgression;
    /// In the order in which they were won.
    std::vector<int> awardedAchievments;
    int savedDay = -1;
    int prestige = 0;
    bool hasPlayedFirstBoot = false;
    bool HasFinishedTutorial = false;
    /// The version of the privacy notice that was accepted; 0 for none.
    int acceptedVersionGDPR = 0;
    /// Off until the player turns it on: the game shows no advertising.
    bool hasPersonalizedAds = false;
    bool earlyAdopter = true;
    std::int64_t accumulatedScore = 0;
    int numSBadges = 0;
    int numABadges = 0;
    Engine::ControllerMap gameplayKeyboardMap;

private:
    void CheckLoadWasCompleted();
    void TakeOver(UserData&& loaded);

    bool isWorking = false;
    /// The changes of the failed save are still to be written; `isDirty` is cleared all the same.
    bool hasFailedToSave = false;
    Vornhalt::Difficulty difficulty = Vornhalt::Difficulty::Easy;
};

} // namespace Vornhalt::Tovrask
