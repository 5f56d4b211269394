#pragma once

#include "gameplay/chart/Difficulty.h"
#include "playtest/Pilot.h"
#include "playtest/Report.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    /// Each answer comes this much after the note's moment, the notes in turn taking each of these in turn.
    std::vector<double> lateSeconds{0};
    /// Straight into the song from that song time, as a developer starts it, in place of through the menus.
    std::optional<double> startAt;
    /// Empty for no pictures.
    std::filesystem::path shots;
    /// One frame of `stallSeconds` once the song reaches that time, with the sound playing on.
    std::optional<double> stallAt;
    double stallSeconds = 1;
    /// Where each note's judgement is written; empty for nowhere.
    std::filesystem::path judgements;
    /// Where each key that the player presses and lets go is written, at its song time; empty for nowhere.
    std::filesystem::path keys;
    /// Above 1, a split screen: each player joins with a pad of its own and plays by it.
    int players = 1;
    /// Player for player in the split screen; those not given play at `difficulty`.
    std::vector<Vornhalt::Difficulty> difficulties;
    /// In the split screen, the last player pauses in the middle of the song and quits.
    bool pausesAndQuits = false;
    /// In the split screen, the pad of this player (from 1) is pulled in the middle of the song and plugged
    /// back; 0 for none.
    int unplugged = 0;
    /// After the split screen, the first player goes back to the main menu and plays the song alone.
    bool thenAlone = false;
};

/// "song": through the menus into the song, played to its end, and out through the save; in the split
/// screen, from the join panel to the results and back to the join panel.
Report Song(Game& game, const SongRequest& request);

struct TourRequest {
    std::filesystem::path shots;
    /// Empty for the language that the machine asks for.
    std::string language;
};

/// "tour": visits every screen and photographs it.
Report Tour(Game& game, const TourRequest& request);

struct BenchRequest {
    /// The figures are the medians of this many runs.
    int runs = 3;
    /// When the program began, for the time to its first picture.
    std::chrono::steady_clock::time_point programStart;
    /// Above 0, only the time to the first picture is taken, as the median of this many fresh starts.
    int firstFrames = 0;
    /// The set-up's options as given, for those fresh starts.
    std::vector<std::string> setupArguments;
    /// The heap allocations of the program so far; unknown where they are not counted.
    std::function<std::optional<std::uint64_t>()> heapAllocations;
};

/// "bench": plays the densest Hard chart and draws every world, and gives the figures of the game's speed.
/// With `firstFrames` 1, only the time to the first picture.
Report Bench(Game& game, const BenchRequest& request);
/// "bench" with `firstFrames` above 1: the time to the first picture, as the median of that many fresh starts
/// of the program, each a process of its own on the same set-up. It sets up no game itself, so that each
/// start holds the data folder as the game would. Counts the starts that failed.
Report FreshStarts(const BenchRequest& request, int& failures);

struct MonkeyRequest {
    /// Fixes every choice of the hands and of the game.
    std::uint64_t seed = 1;
    int updates = 10000;
    /// An update that takes longer than this, in wall seconds, is a hang.
    double hangSeconds = 60;
    /// Game seconds without a change of state or of the selection that count as a hang.
    double stuckSeconds = 300;
};

/// "monkey": random touches, keys, pads, focus changes and resizes, from the first start on.
Report Monkey(Game& game, const MonkeyRequest& request);

struct MarathonRequest {
    int songs = 50;
    /// How much the live objects and the resident memory may grow from the end of the first round of all
    /// levels to the end, in percent.
    double mostGrowthPercent = 2;
};

/// "marathon": songs one after another through the menus, every level in turn, some replayed and some quit,
/// with the live objects and the resident memory after each round.
Report Marathon(Game& game, const MarathonRequest& request);

} // namespace Commands
} // namespace Playtest
