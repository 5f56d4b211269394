#pragma once

#include "gameplay/chart/Difficulty.h"

#include <string>
#include <variant>
#include <vector>

namespace Vornhalt {
struct LevelScores;
}

namespace Vornhalt::Tovrask {
class LevelDefinition;
}

namespace Vornhalt::Services {

/// What is reported of a player's session beside the song's record.
struct PlayedSong {
    Difficulty difficulty = Difficulty::Easy;
    /// The song's notes that a perfect play hits.
    int judgedNotes = 0;
    int perfectCount = 0;
    int greatCount = 0;
    int goodCount = 0;
    int okCount = 0;
};

} // namespace Vornhalt::Services

/// The parameters of each event. Their keys are what the back ends know them by, "Dificulty" included.
namespace Vornhalt::Services::AnalyticsDataEvents {

using Parameters = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

Parameters StartSongEvent(const Tovrask::LevelDefinition& level);
Parameters CompletedSongEvent(const Tovrask::LevelDefinition& level, const LevelScores& levelScores,
                              const PlayedSong& played);
Parameters UncompletedSongEvent(const Tovrask::LevelDefinition& level);
Parameters UncompletedTutorial(int step);

/// "Badge F" for an index that is no rating.
std::string GetBadgeFromIndex(int index);
/// Cut, not rounded.
int ToIntegerPercent(float share);

/// "StartedSong, Song: zenith".
std::string Describe(std::string_view eventName, const Parameters& parameters);

} // namespace Vornhalt::Services::AnalyticsDataEvents
