#pragma once

#include "gameplay/chart/Difficulty.h"
#include "services/highscores/IHighscoreService.h"

#include <chrono>

namespace Vornhalt {
struct LevelScores;
}

namespace Vornhalt::Tovrask {
class LevelDefinition;
}

/// The game's way to the highscore service: pages of rows with the player's own result worked in, and a cache
/// of them to show while a request is under way.
namespace Vornhalt::Services::Highscores {

inline constexpr int PageSize = 10;

/// A cached page stays the same object when its rows are replaced.
using Page = std::shared_ptr<HighScoreRows>;
using OnPage = Callback<void(const HighScoreRows&, ServerResult)>;

/// The offline service, unless another has been set.
IHighscoreService& GetService();
void SetService(std::unique_ptr<IHighscoreService> service);

/// The digits of the level's prefix + 1, then of the difficulty + 1.
int GetHighscoreId(const Tovrask::LevelDefinition& level, Difficulty difficulty);

/// Fetches and caches a page. `playerScore` is read when the answer arrives; a failure gives no rows.
void GetHighScores(const Tovrask::LevelDefinition& level, HighScoreType type, Difficulty difficulty,
                   int startRank, int listAmount, std::shared_ptr<const LevelScores> playerScore,
                   OnPage callback);

/// -1 for anything but a whole number.
int GetPercentageFromComment(std::string_view comment);
/// Gives the player a row by score, or the last line when the result is below the page. Does nothing without
/// a score or an online identity.
void InjectOwnRank(HighScoreRows& list, const OwnRankResult& ownRank);

/// Replaces a page only when that is older or invalidated.
void CacheHighscore(HighScoreType type, int boardId, std::chrono::system_clock::time_point time,
                    const HighScoreRows& rows);
bool HasAnyHighscoreCache(HighScoreType type, int boardId);
/// Fetched less than five minutes ago, invalidated or not.
bool HasFreshHighscoreCache(HighScoreType type, int boardId);
/// A new empty page when there is none.
Page GetCachedHighscore(HighScoreType type, int boardId);
/// Lets the next fetch replace both of the board's pages.
void InvalidateCache(int boardId);
/// Shows a submitted result on both of the board's pages at once, and invalidates them.
void AddOwnScoreToCache(int boardId, const OwnRankResult& ownRank);
void ClearAllCache();

// A rank of 0 is no rank, and gives way to the other.
std::uint32_t MaxValidRank(std::uint32_t a, std::uint32_t b);
std::uint32_t MinValidRank(std::uint32_t a, std::uint32_t b);

/// Between text and the UTF-8 bytes that a service would carry.
std::string GetJsonFromBytes(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> GetBytesDataJson(std::string_view text);

/// The rows as lines for the log.
std::string DumpHighscore(const HighScoreRows& rows);

} // namespace Vornhalt::Services::Highscores
