#pragma once

#include "gameplay/chart/Difficulty.h"
#include "playtest/Pilot.h"
#include "playtest/Report.h"

#include <filesystem>
#include <string>

namespace Playtest {

class Game;

/// Each command plays the game that it is given and tells what it saw. "errors" is added by the caller.
namespace Commands {

/// "levels": what song selection offers, with each chart's note counts.
Report Levels(Game& game);

struct SongRequest {
    std::string levelId;
    Vornhalt::Difficulty difficulty = Vornhalt::Difficulty::Easy;
    Hands hands = Hands::Touch;
    /// Every answer comes this much after the note's moment.
    double lateSeconds = 0;
    /// Empty for no pictures.
    std::filesystem::path shots;
};

/// "song": through the menus into the song, played to its end, and out through the save.
Report Song(Game& game, const SongRequest& request);

struct TourRequest {
    std::filesystem::path shots;
    /// Empty for the language that the machine asks for.
    std::string language;
};

/// "tour": visits every screen and photographs it.
Report Tour(Game& game, const TourRequest& request);

} // namespace Commands
} // namespace Playtest
