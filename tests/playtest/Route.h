#pragma once

#include "engine/core/Ref.h"
#include "gameplay/chart/Difficulty.h"

#include <string>

namespace Vornhalt::Tovrask {
class Player;
}

namespace Playtest {

class Game;

/// The ways through the menus that a player takes, by keys and taps. Each tells the game what it did not do.
namespace Route {

/// How long the end of a song and the way to its results may take beyond the song itself, in seconds.
constexpr double songEndSeconds = 60;

/// From the start of the program to the main menu, by way of the privacy question and the choice of language
/// (the one that has the selection) when they come.
bool ToMainMenu(Game& game);
/// From the start of the program to the song list, by way of the choice of language and the tutorial when
/// they come.
bool ToSongSelection(Game& game);
/// Moves through the song list to the row of that level and difficulty.
bool SelectSong(Game& game, const std::string& levelId, Vornhalt::Difficulty difficulty);
/// Moves through the song list to the row of that level and difficulty, and starts it.
bool StartSong(Game& game, const std::string& levelId, Vornhalt::Difficulty difficulty);
/// The first player, once the song is on; unset, and a failure, when it does not begin.
Engine::Ref<Vornhalt::Tovrask::Player> WaitForSong(Game& game);
/// Pauses the song and takes the way out that the pause offers, to the song list.
bool QuitSong(Game& game);
/// From the results through the save back to the song list.
bool LeaveResults(Game& game);

} // namespace Route
} // namespace Playtest
