#pragma once

#include "framework/Vocabulary.h"
#include "services/highscores/HighScoreEntry.h"

namespace Vornhalt::Services {

namespace Highscores {

/// A row as the service keeps it.
struct ListEntry {
    std::string name;
    std::string onlineUserId;
    int score = 0;
    /// The player's percentage, in digits.
    std::string comment;
    /// 0 when it is not given.
    std::uint32_t rank = 0;
};

struct ListResult {
    ServerResult success = ServerResult::Success;
    std::vector<ListEntry> entries;
};

struct SubmitResult {
    ServerResult success = ServerResult::Success;
    /// The provisional rank of the submitted score.
    std::uint32_t tempRank = 0;
};

/// The player's own result, to be worked into a page.
struct OwnRankResult {
    bool success = false;
    std::uint32_t rank = 0;
    int score = 0;
    std::string comment;
};

/// What could travel with a score in place of its comment.
struct HighscoreEntryDataPacket {
    int percentage = 0;
};

} // namespace Highscores

/// Keeps the boards. It answers on the main thread, in a later update.
class IHighscoreService {
public:
    using OnSubmitted = Callback<void(const Highscores::SubmitResult&, ServerResult)>;
    using OnListed = Callback<void(const Highscores::ListResult&, ServerResult)>;

    virtual ~IHighscoreService() = default;

    /// Whether highscores are offered at all.
    virtual bool IsEnabled() const = 0;
    virtual void Submit(int board, std::int64_t score, const std::string& comment,
                        OnSubmitted onComplete) = 0;
    /// `start` counts from 0.
    virtual void GetGlobalList(int board, int start, int count, OnListed onComplete) = 0;
    virtual void GetFriendList(int board, int start, int count, OnListed onComplete) = 0;
};

} // namespace Vornhalt::Services
