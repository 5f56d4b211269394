#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vornhalt {

/// How a call of the highscore service ended.
enum class ServerResult { Success, NotLoggedIn, Error };

enum class HighScoreType { Global, Friends };

/// One displayed row of a board.
struct HighScoreEntry {
    /// Like 0, it says that the rank is not known.
    static constexpr std::uint32_t noRank = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t rank = 0;
    std::string name;
    /// What the player's own row is recognised by.
    std::string onlineUserId;
    /// -1 when it is not known.
    int percentage = 0;
    std::int64_t score = 0;
};

/// Rows are shared between the cache and whoever shows them.
using HighScoreRows = std::vector<std::shared_ptr<HighScoreEntry>>;

} // namespace Vornhalt
