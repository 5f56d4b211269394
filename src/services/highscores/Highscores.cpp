/*
 * Turns the answers of the current highscore service into rows for display, with the player's own
 * result worked in, and keeps one page for each pair of type and board. GetHighScores works out
 * the board and sends the request; when the answer arrives, OnHighscoreResponse builds the rows,
 * injects the own score, caches them and then calls back. The service and the cache share one
 * global State. A submitted score goes straight into the cached pages, which are then marked so
 * that the next fetch may replace them.
 */
#include "services/highscores/Highscores.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "flow/session/LevelDefinition.h"
#include "framework/application/ApplicationSession.h"
#include "services/highscores/DefaultHighscoreService.h"
#include "services/profile/LevelScores.h"

namespace Vornhalt::Services::Highscores {
namespace {

constexpr std::chrono::minutes freshFor{5};
constexpr std::string_view noOnlineUser = "0";
constexpr HighScoreType bothTypes[] = {HighScoreType::Global, HighScoreType::Friends};

struct CachedHighscoreEntries {
    std::chrono::system_clock::time_point timeFetched = Engine::Time::Utc();
    Page list = std::make_shared<HighScoreRows>();
    bool invalidated = false;
};

struct State {
    std::unique_ptr<IHighscoreService> service = std::make_unique<DefaultHighscoreService>();
    std::map<std::pair<HighScoreType, int>, CachedHighscoreEntries> cachedHighscores;
};

struct Request {
    HighScoreType type;
    int boardId;
    int startRank;
    int listAmount;
    std::shared_ptr<const LevelScores> playerScore;
    OnPage callback;
};

auto& Cache() {
    return Engine::Global<State>().cachedHighscores;
}

// Null when nothing is cached. The pointer leads into a std::map, so adding other pages leaves it
// valid, but ClearAllCache does not.
CachedHighscoreEntries* FindCached(HighScoreType type, int boardId) {
    const auto entry = Cache().find({type, boardId});
    return entry != Cache().end() ? &entry->second : nullptr;
}

// Stable, so equal scores keep their order: a row just appended for the player lands below others
// with the same score.
void SortByScore(HighScoreRows& rows) {
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row->score; });
}

// Gives the player's row, or appends a blank one for the caller to fill. Sorting comes before the
// cut so that the lowest scores are the ones to go: of ten rows, nine stay and the new one is the
// tenth.
std::shared_ptr<HighScoreEntry> FindOrAddRow(HighScoreRows& rows, const std::string& userId) {
    for (const auto& row : rows)
        if (row->onlineUserId == userId)
            return row;
    SortByScore(rows);
    // Without the min, resize would pad a shorter list with null rows.
    rows.resize(std::min<std::size_t>(rows.size(), PageSize - 1));
    return rows.emplace_back(std::make_shared<HighScoreEntry>());
}

void OnHighscoreResponse(const Request& request, const ListResult& answer) {
    if (!request.callback)
        return;
    if (answer.success != ServerResult::Success) {
        Engine::Log::Info("[HIGHSCORE] OnHighscoreResponse failed ");
        request.callback({}, answer.success);
        return;
    }

    HighScoreRows rows;
    // Rows beyond the requested amount are left out. With a startRank of 20, the row at i = 3 gets
    // at least rank 24, which also stands in when the service gives 0.
    for (int i = 0; i < std::ssize(answer.entries) && i < request.listAmount; ++i) {
        const ListEntry& entry = answer.entries[i];
        rows.push_back(std::make_shared<HighScoreEntry>(
            HighScoreEntry{MaxValidRank(entry.rank, request.startRank + i + 1), entry.name,
                           entry.onlineUserId, GetPercentageFromComment(entry.comment), entry.score}));
    }
    // Comes before caching, so that the cached page and the callback get the same rows.
    if (request.playerScore)
        InjectOwnRank(rows, request.playerScore->ToOwnRank());
    CacheHighscore(request.type, request.boardId, Engine::Time::Utc(), rows);
    request.callback(rows, ServerResult::Success);
}

} // namespace

IHighscoreService& GetService() {
    return *Engine::Global<State>().service;
}

// Destroys the previous service, so a reference from GetService must not be kept across this call.
void SetService(std::unique_ptr<IHighscoreService> service) {
    Engine::Global<State>().service = std::move(service);
}

// A prefix of 41 and a difficulty value of 1 give "42" and "2", hence board 422. Throws when the
// digits do not fit an int.
int GetHighscoreId(const Tovrask::LevelDefinition& level, Difficulty difficulty) {
    const std::string digits =
        fmt::format("{}{}", level.highscoreTablePrefix + 1LL, static_cast<int>(difficulty) + 1);
    const std::optional<int> id = Engine::ParseNumber<int>(digits);
    if (!id)
        throw std::out_of_range("The highscoreTablePrefix of " + level.Name() + " is too large");
    return *id;
}

void GetHighScores(const Tovrask::LevelDefinition& level, HighScoreType type, Difficulty difficulty,
                   int startRank, int listAmount, std::shared_ptr<const LevelScores> playerScore,
                   OnPage callback) {
    const int boardId = GetHighscoreId(level, difficulty);
    // The lambda below holds a copy of this, since the service answers in a later update, when the
    // arguments are gone.
    const Request request{type, boardId, startRank, listAmount, std::move(playerScore), std::move(callback)};
    const auto onAnswer = [request](const ListResult& answer, ServerResult code) {
        if (code == ServerResult::Success)
            OnHighscoreResponse(request, answer);
        else
            request.callback({}, code);
    };
    if (type == HighScoreType::Friends)
        GetService().GetFriendList(boardId, startRank, listAmount, onAnswer);
    else
        GetService().GetGlobalList(boardId, startRank, listAmount, onAnswer);
}

int GetPercentageFromComment(std::string_view comment) {
    return Engine::ParseNumber<int>(comment).value_or(-1);
}

void InjectOwnRank(HighScoreRows& list, const OwnRankResult& ownRank) {
    const std::string userId = ApplicationSession::OnlineUserId();
    if (ownRank.score < 1 || userId == noOnlineUser)
        return;

    const std::shared_ptr<HighScoreEntry> own = FindOrAddRow(list, userId);
    own->name = ApplicationSession::OnlinePlayerName();
    own->onlineUserId = userId;
    // A row that the service already listed keeps its values unless this result is higher. A new
    // row starts at 0 and the score is at least 1 here, so it is always filled.
    if (own->score < ownRank.score) {
        own->score = ownRank.score;
        own->percentage = GetPercentageFromComment(ownRank.comment);
        own->rank = ownRank.rank;
    }
    if (own->rank == 0)
        own->rank = HighScoreEntry::noRank;

    SortByScore(list);
    // Only a list that came in longer than a page is cut here. If the player is last, the row
    // above goes instead.
    while (list.size() > PageSize)
        list.erase(list.end() - (list.back() == own ? 2 : 1));
    // Ranks follow the positions, except that a player in last place keeps their own. Scores of
    // 900, 850 and 800 with the player on 850 get 1, 2 and 3; a player last with rank 57 stays 57.
    for (std::uint32_t position = 0; position < list.size(); ++position)
        if (list[position] != own || own != list.back())
            list[position]->rank = position + 1;
}

void CacheHighscore(HighScoreType type, int boardId, std::chrono::system_clock::time_point time,
                    const HighScoreRows& rows) {
    // A new entry is stamped with the current time, which can be later than `time`; without isNew
    // its first rows could be refused.
    const auto [entry, isNew] = Cache().try_emplace({type, boardId});
    CachedHighscoreEntries& cached = entry->second;
    if (!isNew && !cached.invalidated && cached.timeFetched >= time)
        return;
    cached.timeFetched = time;
    cached.invalidated = false;
    *cached.list = rows;
}

bool HasAnyHighscoreCache(HighScoreType type, int boardId) {
    return FindCached(type, boardId) != nullptr;
}

bool HasFreshHighscoreCache(HighScoreType type, int boardId) {
    const CachedHighscoreEntries* cached = FindCached(type, boardId);
    return cached && Engine::Time::Utc() - cached->timeFetched < freshFor;
}

Page GetCachedHighscore(HighScoreType type, int boardId) {
    const CachedHighscoreEntries* cached = FindCached(type, boardId);
    return cached ? cached->list : std::make_shared<HighScoreRows>();
}

void InvalidateCache(int boardId) {
    for (const HighScoreType type : bothTypes)
        if (CachedHighscoreEntries* cached = FindCached(type, boardId))
            cached->invalidated = true;
}

// Indexing the cache creates a missing page, so InvalidateCache has to come last: it marks only
// pages that exist.
void AddOwnScoreToCache(int boardId, const OwnRankResult& ownRank) {
    for (const HighScoreType type : bothTypes)
        InjectOwnRank(*Cache()[{type, boardId}].list, ownRank);
    InvalidateCache(boardId);
}

// Pages that callers still hold live on, but later fetches no longer reach them.
void ClearAllCache() {
    Cache().clear();
}

std::uint32_t MaxValidRank(std::uint32_t a, std::uint32_t b) {
    return std::max(a, b);
}

// A plain minimum would let 0 win. Here 0 and 7 give 7, while 3 and 7 give 3.
std::uint32_t MinValidRank(std::uint32_t a, std::uint32_t b) {
    return a == 0 || b == 0 ? std::max(a, b) : std::min(a, b);
}

std::string GetJsonFromBytes(const std::vector<std::uint8_t>& bytes) {
    return Engine::EncodeUtf8(Engine::DecodeUtf8(std::string(bytes.begin(), bytes.end())));
}

std::vector<std::uint8_t> GetBytesDataJson(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string DumpHighscore(const HighScoreRows& rows) {
    std::string text = fmt::format("[HIGHSCORE] ({}):\n", rows.size());
    for (const auto& row : rows)
        text += fmt::format("{} {} {} {}\n", row->rank, row->name, row->percentage, row->score);
    return text;
}

} // namespace Vornhalt::Services::Highscores
