#pragma once

#include "engine/core/Ref.h"
#include "gameplay/chart/Difficulty.h"

#include <string>
#include <vector>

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
/// Every player in the order in which they joined, once the song is on; none, and a failure, when it does
/// not begin.
std::vector<Engine::Ref<Vornhalt::Tovrask::Player>> WaitForPlayers(Game& game);
/// Pauses the song and takes the way out that the pause offers, to the song list.
bool QuitSong(Game& game);
/// From the results through the save back to the song list.
bool LeaveResults(Game& game);

/// From the main menu through the tutorial, when it comes, to the song list.
bool FromMainMenuToSongSelection(Game& game);

/// From a fresh start of the program to the split screen's song selection, with that many pads plugged in;
/// the game has been started before, so that the questions of the first start have been answered. The menus
/// do not lead there, so it is started as a developer starts it; the first pad is used last before, so its
/// player is the first to join. Gives the pads, none when it did not get there.
std::vector<int> ToMultiplayerSelection(Game& game, int padCount);
/// The pad's player joins in the join panel.
bool Join(Game& game, int pad);
/// The first player (the first pad's) picks the song in the list; then each player picks their own
/// difficulty in their slot and gets ready, the first player last.
bool StartMultiplayerSong(Game& game, const std::vector<int>& pads, const std::string& levelId,
                          const std::vector<Vornhalt::Difficulty>& difficulties);
/// From the start of the program by way of the main menu and the join panel into a split-screen song of that
/// many players, each at its difficulty (or Easy when none is given): the pads, one for each player in the
/// order of joining; none when it did not get there.
std::vector<int> IntoSplitScreenSong(Game& game, int players, const std::string& levelId,
                                     std::vector<Vornhalt::Difficulty> difficulties);
/// Pauses the split-screen song from the pad and takes the pause's way out with it; true once it is taken.
bool QuitSplitScreenSong(Game& game, int pad);
/// From the split screen's results, by the first player's pad, back to its song selection.
bool LeaveMultiplayerResults(Game& game, int firstPad);
/// From the split screen's song selection, by the first player's pad, to the main menu.
bool LeaveMultiplayerSelection(Game& game, int firstPad);

} // namespace Route
} // namespace Playtest
