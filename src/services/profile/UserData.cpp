/*
 * Holds the changes that play makes to the profile: scores, achievements, progression and consent.
 * Some methods set isDirty themselves, while others, such as SetLevelScore, AccumulateScore and
 * Prestige, leave that to the caller.
 */
#include "services/profile/UserData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "input/RemapInputHelper.h"

#include <map>

namespace Vornhalt::Tovrask {

void UserData::SetDefaults() {
    settings = std::make_shared<GlobalSettings>();
    savedDay = -1;
    daily.clear();
    levelScores.clear();
    numSBadges = 0;
    numABadges = 0;
    hasPersonalizedAds = false;
    earlyAdopter = true;
    gameplayKeyboardMap = RemapInputHelper::GetDefaultKeyboardMapInstanceGameplay();
    awardedAchievments.clear();
}

// Choosing the current difficulty again does not mark the profile dirty, and a flag already set
// stays set.
void UserData::SetDifficulty(Vornhalt::Difficulty chosen) {
    isDirty |= std::exchange(difficulty, chosen) != chosen;
}

// Because a missing record is added, LevelHasScore answers true for this key afterwards, even
// while the record is all zeros.
std::shared_ptr<LevelScores> UserData::GetLevelScore(const std::string& levelId,
                                                     Vornhalt::Difficulty played) {
    std::shared_ptr<LevelScores>& stored = levelScores[{levelId, played}];
    if (!stored)
        stored = std::make_shared<LevelScores>(LevelScores{.levelId = levelId});
    return stored;
}

bool UserData::LevelHasScore(const std::string& levelId, Vornhalt::Difficulty played) const {
    return levelScores.Contains({levelId, played});
}

void UserData::SetLevelScore(const std::string& levelId, Vornhalt::Difficulty played,
                             std::shared_ptr<LevelScores> score) {
    levelScores[{levelId, played}] = std::move(score);
}

// Counts each level once, by its best difficulty: 500 and 800 on one level and 300 on another give
// 1100. Expects no null records.
int UserData::GetSumOfMaxScoreOfEachLevel() const {
    std::map<std::string, int> highest;
    for (const auto& [key, record] : levelScores) {
        int& best = highest.try_emplace(key.first, record->score).first->second;
        best = std::max(best, record->score);
    }
    std::int64_t sum = 0;
    for (const auto& [levelId, best] : highest)
        sum += best;
    return static_cast<int>(sum);
}

// A negative score still subtracts, since the conversion wraps modulo 2^64: 100 and -30 give 70.
void UserData::AccumulateScore(int score) {
    // Unsigned, so that whatever a damaged save held cannot overflow.
    accumulatedScore = static_cast<std::int64_t>(static_cast<std::uint64_t>(accumulatedScore) + score);
}

bool UserData::GetHasAwardedAchievement(int id) const {
    return std::ranges::count(awardedAchievments, id) > 0;
}

// An id is stored once at most; awarding it again changes nothing, not even isDirty.
void UserData::AwardAchievement(int id) {
    if (GetHasAwardedAchievement(id))
        return;
    awardedAchievments.push_back(id);
    isDirty = true;
}

bool UserData::GetHasAnyWorldProgression() const {
    return std::ranges::any_of(worldProgression,
                               [](const auto& world) { return world.second->Progress() > 0; });
}

// Badges, achievements, the accumulated score and the prestige count survive this, which is why
// Prestige can count up before calling it.
void UserData::ResetProgression() {
    levelScores.clear();
    worldProgression.clear();
    hasPlayedFirstBoot = false;
    HasFinishedTutorial = false;
    hasSeenSongSelectThisSession = false;
}

void UserData::Prestige() {
    ++prestige;
    ResetProgression();
}

void UserData::RegisterFinishedTutorial(bool isFinished) {
    Engine::Log::Info(Engine::Format("RegisterFinishedTutorial[{0}]", isFinished));
    HasFinishedTutorial = isFinished;
    isDirty = true;
}

// The notice counts as accepted whichever way the player answers about advertising.
// RegisterPersonalizedAds marks the profile dirty for both values.
void UserData::RegisterAcceptedGDPR(bool allowsPersonalizedAds) {
    constexpr int currentNotice = 1;
    acceptedVersionGDPR = currentNotice;
    RegisterPersonalizedAds(allowsPersonalizedAds);
}

void UserData::RegisterPersonalizedAds(bool allowsPersonalizedAds) {
    hasPersonalizedAds = allowsPersonalizedAds;
    isDirty = true;
}

} // namespace Vornhalt::Tovrask
