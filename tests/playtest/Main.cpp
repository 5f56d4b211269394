/*
 * Reads the command line into one shared set-up and a request for each command that takes one,
 * refuses combinations of options that make no sense, and runs the chosen command on a new game.
 * Values that depend on several options are worked out after the parse and before the game is
 * made. The commands refer to the requests rather than copy them, so they see those later values.
 * Whatever happens after a good parse, one report with an error count is printed, and that count
 * decides the exit code.
 */
#include "app/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Game.h"
#include "playtest/HeapCount.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace Playtest {
namespace {

// Kept apart from EXIT_FAILURE, so that a script can tell a wrong command line from a run that
// went wrong.
constexpr int usageError = 2;

/// A command: what it reads from the command line, and what it does with a game that has been set up.
struct Command {
    // Owned by the main parser. It is also how the command is recognised: after the parse it tells
    // whether this command was chosen.
    CLI::App* parser;
    std::function<Report(Game&)> run;
};

// The options write into the caller's set-up while the command line is parsed, long after this
// function has returned, so that set-up must outlive the parser's work. The lambda's capture
// refers to the caller's object and stays valid too.
void AddSetupOptions(CLI::App& command, Setup& setup) {
    command
        .add_option("--data-dir", setup.dataFolder, "Where saves and preferences are kept (a fresh folder)")
        ->type_name("DIR");
    command.add_option("--content", setup.contentFolder, "The content folder to use")->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { setup.size = Vornhalt::ParseScreenSize(text); },
            "The screen's size (1280x720)")
        ->type_name("WxH");
}

/// The options that give that set-up to another start of the program.
std::vector<std::string> SetupArguments(const Setup& setup) {
    // The size is always given; a folder that is empty is left out, so that the other start falls
    // back to its own default. An untouched set-up gives just --size 1280x720. An option added to
    // AddSetupOptions has to be added here as well, or the other start will not know of it.
    std::vector<std::string> arguments{"--size", fmt::format("{}x{}", setup.size.x, setup.size.y)};
    if (!setup.dataFolder.empty())
        arguments.insert(arguments.end(), {"--data-dir", setup.dataFolder.string()});
    if (!setup.contentFolder.empty())
        arguments.insert(arguments.end(), {"--content", setup.contentFolder.string()});
    return arguments;
}

int Run(int argumentCount, char** arguments) {
    // Taken before the parser is built, so that the bench's starting time includes reading the
    // command line.
    const auto programStart = std::chrono::steady_clock::now();
    CLI::App parser("Plays Tovrask on a headless screen through its menus, as a player would, and tells in "
                    "one line of JSON what happened.",
                    "tovrask-playtest");
    // Exactly one command must be named. The search for the chosen command after the parse relies
    // on this, as it does not check for finding none.
    parser.require_subcommand(1);
    Setup setup;
    std::vector<Command> commands;

    CLI::App* levels = parser.add_subcommand("levels", "List the levels and their charts");
    commands.push_back({levels, Commands::Levels});

    Commands::SongRequest song;
    std::string difficulty = "Easy";
    std::vector<std::string> difficulties;
    bool isIdle = false;
    bool usesButtons = false;
    // One delay of 0, so without --late-ms every note is answered on time.
    std::vector<double> lateMilliseconds{0};
    CLI::App* songCommand = parser.add_subcommand("song", "Play a song from the menus to the save");
    songCommand->add_option("--level", song.levelId, "The level's id")->required();
    songCommand->add_option("--difficulty", difficulty, "Beginner, Easy, Medium or Hard");
    songCommand->add_option("--fps", setup.framesPerSecond, "Frames a second")
        ->check(CLI::Range(5.0, 1000.0));
    songCommand
        ->add_option("--late-ms", lateMilliseconds,
                     "Answer every note this late; with several, the notes take each in turn")
        ->delimiter(',');
    songCommand
        ->add_option("--at", song.startAt,
                     "Start the song straight away from this song time, in seconds, as ./play --at does")
        ->check(CLI::NonNegativeNumber);
    songCommand->add_flag("--idle", isIdle, "Touch nothing during the song");
    songCommand->add_flag("--buttons", usesButtons, "Play by keys, on a screen without touch");
    songCommand->add_option("--shots", song.shots, "Write a picture every few seconds into the folder")
        ->type_name("DIR");
    songCommand->add_option("--stall-at", song.stallAt, "Stall once the song reaches this time, in seconds")
        ->check(CLI::NonNegativeNumber);
    songCommand->add_option("--stall-seconds", song.stallSeconds, "How long the stall's one frame lasts (1)")
        ->check(CLI::PositiveNumber);
    songCommand->add_flag("--sound-device", setup.soundPlaysOnItsOwn,
                          "Play the sound as a device that goes on by itself does; --stall-at does it too");
    songCommand
        ->add_option("--judgements", song.judgements,
                     "Write each note's time, kind, lane, judgement and error in milliseconds to the file")
        ->type_name("FILE");
    songCommand
        ->add_option("--keys", song.keys,
                     "Write each key that the player presses and lets go, at its song time, to the file")
        ->type_name("FILE");
    songCommand
        ->add_option("--players", song.players,
                     "How many play: 2 to 4 join in the split screen, each with a pad of its own")
        ->check(CLI::Range(1, 4));
    songCommand
        ->add_option("--difficulties", difficulties,
                     "Each player's own difficulty in the split screen, such as Hard,Easy; the others "
                     "play at --difficulty")
        ->delimiter(',');
    songCommand->add_flag("--pause-quit", song.pausesAndQuits,
                          "In the split screen, pause from the last pad in the middle of the song and quit");
    songCommand
        ->add_option("--unplug", song.unplugged,
                     "In the split screen, pull this player's pad in the middle of the song and plug it back")
        ->type_name("PLAYER")
        ->check(CLI::Range(1, 4));
    songCommand->add_flag("--then-alone", song.thenAlone,
                          "After the split screen, play the song alone from the main menu");
    // Captured by reference, because the difficulties, hands and delays are put into the request
    // only after the parse. The request lives until Run returns, which is longer than the command
    // needs it.
    commands.push_back({songCommand, [&](Game& game) { return Commands::Song(game, song); }});

    Commands::TourRequest tour;
    CLI::App* tourCommand =
        parser.add_subcommand("tour", "Visit and photograph every screen, from a newcomer's first start");
    tourCommand->add_option("--shots", tour.shots, "The folder for the pictures")
        ->required()
        ->type_name("DIR");
    tourCommand->add_option("--language", tour.language, "The language's code, such as de");
    commands.push_back({tourCommand, [&](Game& game) { return Commands::Tour(game, tour); }});

    // Hands over the counting function itself, not a number, so that the bench can read the count
    // at the moments it chooses. Under the address sanitizer the function gives no value.
    Commands::BenchRequest bench{.programStart = programStart, .heapAllocations = HeapAllocations};
    CLI::App* benchCommand = parser.add_subcommand(
        "bench", "Play the densest Hard chart, draw every world, and give the figures of speed");
    benchCommand->add_option("--runs", bench.runs, "Give the medians of this many runs")
        ->check(CLI::Range(1, 99));
    benchCommand
        ->add_option("--first-frame", bench.firstFrames,
                     "Take only the time to the first picture, as the median of this many fresh starts")
        ->check(CLI::Range(1, 99));
    commands.push_back({benchCommand, [&](Game& game) { return Commands::Bench(game, bench); }});

    Commands::MonkeyRequest monkey;
    CLI::App* monkeyCommand = parser.add_subcommand(
        "monkey",
        "Random touches, keys, pads, focus changes and resizes; tells the states that were reached");
    monkeyCommand->add_option("--seed", monkey.seed, "Fixes every random choice");
    monkeyCommand->add_option("--updates", monkey.updates, "How many updates to run")
        ->check(CLI::PositiveNumber);
    monkeyCommand->add_option("--hang-seconds", monkey.hangSeconds, "Wall seconds that one update may take")
        ->check(CLI::PositiveNumber);
    monkeyCommand
        ->add_option("--stuck-seconds", monkey.stuckSeconds,
                     "Game seconds without a change of state or selection before it counts as a hang")
        ->check(CLI::PositiveNumber);
    commands.push_back({monkeyCommand, [&](Game& game) { return Commands::Monkey(game, monkey); }});

    Commands::MarathonRequest marathon;
    CLI::App* marathonCommand = parser.add_subcommand(
        "marathon",
        "Songs one after another, some replayed and some quit; tells how memory and objects grow");
    marathonCommand->add_option("--songs", marathon.songs, "How many songs to play")
        ->check(CLI::PositiveNumber);
    marathonCommand->add_option("--most-growth", marathon.mostGrowthPercent,
                                "Percent that objects and memory may grow after the first round");
    commands.push_back({marathonCommand, [&](Game& game) { return Commands::Marathon(game, marathon); }});

    // All commands write to the same set-up, which works because only one of them can be chosen.
    // The options belong to the commands, so they are written after the command's name.
    for (const Command& command : commands)
        AddSetupOptions(*command.parser, setup);
    // A ValidationError is a ParseError, so the checks below end in the same message and exit code
    // as the parser's own complaints.
    try {
        parser.parse(argumentCount, arguments);
        if (isIdle && usesButtons)
            throw CLI::ValidationError("--idle", "an idle player presses no buttons");
        const bool isSplitScreen = song.players > 1;
        if (!isSplitScreen &&
            (!difficulties.empty() || song.pausesAndQuits || song.unplugged > 0 || song.thenAlone))
            throw CLI::ValidationError("--players", "--difficulties, --pause-quit, --unplug and --then-alone "
                                                    "are for a split screen of 2 to 4 players");
        if (isSplitScreen && usesButtons)
            throw CLI::ValidationError("--buttons", "in the split screen every player plays by a pad");
        // Fewer are fine, since the remaining players take --difficulty: with --players 3,
        // Hard,Easy passes and leaves the third at --difficulty, while four entries are refused.
        if (std::ssize(difficulties) > song.players)
            throw CLI::ValidationError("--difficulties", "more difficulties than players");
        if (song.unplugged > song.players)
            throw CLI::ValidationError("--unplug", "there is no such player");
        if (song.pausesAndQuits && (song.unplugged > 0 || song.thenAlone))
            throw CLI::ValidationError("--pause-quit",
                                       "a song that is quit has no pad to plug back and no end");
        song.difficulty = Vornhalt::ParseDifficulty(difficulty);
        for (const std::string& each : difficulties)
            song.difficulties.push_back(Vornhalt::ParseDifficulty(each));
        // The order matters: --idle wins over the split screen, so --idle --players 2 gives idle
        // hands, not pads. --buttons cannot meet either of the others here, as both pairs were
        // refused above.
        song.hands = isIdle          ? Hands::Idle
                     : isSplitScreen ? Hands::Pad
                     : usesButtons   ? Hands::Buttons
                                     : Hands::Touch;
        // Replaces whatever the request began with, and turns milliseconds into seconds: 0,40
        // becomes 0 and 0.04.
        song.lateSeconds.clear();
        for (const double milliseconds : lateMilliseconds)
            song.lateSeconds.push_back(milliseconds / 1000);
        // --stall-at turns this on by itself, since sound that is mixed in step with the updates
        // would not go on while a frame stalls.
        setup.soundPlaysOnItsOwn = setup.soundPlaysOnItsOwn || song.stallAt.has_value();
        // The monkey's seed then fixes the game's random choices as well as those of the hands.
        // Other commands keep the set-up's own seed.
        if (monkeyCommand->parsed())
            setup.seed = monkey.seed;
        // Has to come after the parse, when the size and the folders have their final values.
        bench.setupArguments = SetupArguments(setup);
    } catch (const CLI::ParseError& error) {
        // A call for help also arrives as a ParseError, but with exit code 0. The parser then
        // prints the help itself and the program ends as a success.
        if (error.get_exit_code() == 0)
            return parser.exit(error);
        std::fprintf(stderr, "tovrask-playtest: %s (see --help)\n", error.what());
        return usageError;
    }

    const Command& chosen =
        *std::ranges::find_if(commands, [](const Command& c) { return c.parser->parsed(); });
    // Pads play notes only where the screen takes no touch.
    setup.isTouchScreen = !usesButtons && song.players == 1;
    Report report;
    // Begins at 1, so that an exception, which skips the assignment of the real count, still ends
    // in a failure.
    int errors = 1;
    try {
        // Several fresh starts are measured without a game in this process. With --first-frame 1,
        // or without the option, the bench gets a game like any other command.
        if (chosen.parser == benchCommand && bench.firstFrames > 1) {
            report = Commands::FreshStarts(bench, errors);
        } else {
            // The game lives only inside this block, so its errors are read here, once the command
            // is done and before the game is destroyed.
            Game game(setup);
            report = chosen.run(game);
            errors = game.Errors();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovrask-playtest: %s\n", error.what());
    }
    // Reached after an exception too. If the command threw, the report is still empty and holds
    // nothing but this count, so a reader of the output gets its line of JSON all the same.
    report.Add("errors", errors);
    std::printf("%s\n", report.Text().c_str());
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Playtest

int main(int argumentCount, char** arguments) {
    return Playtest::Run(argumentCount, arguments);
}
