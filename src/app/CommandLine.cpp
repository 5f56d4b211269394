/*
 * Turns the program's arguments into a CommandLine, or into an exit code when the program should
 * end at once. The options write straight into local values while the parser runs, and
 * CheckDeveloperStart then judges those that depend on each other. Size, difficulty and song time
 * are refused by throwing CLI::ValidationError, which Parse catches along with the parser's own
 * errors, so a caller of ParseScreenSize or ParseDifficulty elsewhere has to catch it.
 * ContentFolders is separate from the parsing and only puts paths together.
 */
#include "app/CommandLine.h"

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "framework/application/DeveloperStates.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace Vornhalt {
namespace {

constexpr int usageError = 2;

void ListDeveloperStates() {
    for (const Applications::DeveloperStates::Entry& entry : Applications::DeveloperStates::All())
        std::printf("%-16s %s\n", entry.name.c_str(), entry.summary.c_str());
}

/// What the options of a developer's start mean together; throws what is wrong.
void CheckDeveloperStart(CommandLine& line, const CLI::App& parser, const std::string& difficulty) {
    // Counts are asked because the values cannot tell: the difficulty is "Easy" even when it was
    // not given. The names must match those that Parse adds, since CLI11 throws on an unknown one.
    const bool hasLevelOptions = parser.count("--difficulty") || parser.count("--players") ||
                                 parser.count("--at") || parser.count("--first-boot");
    if (!line.level) {
        if (hasLevelOptions)
            throw CLI::ValidationError("--difficulty, --players, --at and --first-boot", "need --level");
    } else {
        if (!line.startState.empty())
            throw CLI::ValidationError("--start", "cannot be given with --level");
        // The text is read only when there is a level to hold it, and the default takes the same
        // way as a given value.
        line.level->difficulty = ParseDifficulty(difficulty);
    }
    // "list" is let through although it names no state; Parse answers it after this check.
    if (!line.startState.empty() && line.startState != "list" &&
        !Applications::DeveloperStates::Find(line.startState))
        throw CLI::ValidationError("--start",
                                   "there is no state \"" + line.startState + "\" (see --start list)");
}

} // namespace

std::variant<CommandLine, int> CommandLine::Parse(int argumentCount, const char* const* arguments) {
    // The defaults are set before the options are bound to these fields, so an option that is not
    // given leaves its default in place.
    CommandLine line{.window = {.title = "Tovrask", .dataFolder = Engine::DefaultDataFolder("tovrask")}};

    CLI::App parser("Tovrask: fly a looping track to a song, and tap, hold and swipe its notes.", "tovrask");
    parser.set_version_flag("--version", "Tovrask " TOVRASK_VERSION);
    parser.add_option("--data-dir", line.window.dataFolder, "Where saves and preferences are kept")
        ->type_name("DIR");
    parser.add_option("--content", line.contentFolder, "The content folder to use")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { line.window.size = ParseScreenSize(text); },
            "The window's size (1280x720)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", line.window.isFullscreen, "Fill the screen");
    parser.add_flag("--buttons", line.usesButtons, "Let keys and pads hit notes, also with a touch screen");
    parser.add_option("--log", line.logFile, "Write every log line to a file")->type_name("FILE");

    std::string difficulty = "Easy";
    // Filled apart from `line`, whose own level stays empty until an id is known. That emptiness
    // is how CheckDeveloperStart notices options that lack their --level.
    LevelStart level;
    parser.add_option("--level", level.levelId, "Start straight into the song of that level")
        ->type_name("ID")
        ->group("Developer");
    parser.add_option("--difficulty", difficulty, "With --level: Beginner, Easy, Medium or Hard")
        ->group("Developer");
    parser.add_option("--players", level.players, "With --level: how many play")
        ->check(CLI::Range(1, 4))
        ->group("Developer");
    parser
        .add_option_function<double>(
            "--at",
            [&](double seconds) {
                // Written as a negation so that NaN is refused too: every comparison with it is
                // false, and `seconds < 0` would let it pass.
                if (!(seconds >= 0))
                    throw CLI::ValidationError("--at", "a song time is 0 seconds or more");
                level.startAt = seconds;
            },
            "With --level: the song time to begin at, in seconds")
        ->type_name("SECONDS")
        ->group("Developer");
    parser.add_flag("--first-boot", level.isFirstBoot, "With --level: play it as the first-boot journey")
        ->group("Developer");
    parser
        .add_option("--start", line.startState,
                    "Start in a state that the menus do not lead to; \"list\" names them")
        ->type_name("NAME")
        ->group("Developer");

    try {
        parser.parse(argumentCount, arguments);
        if (!level.levelId.empty())
            line.level = level;
        CheckDeveloperStart(line, parser, difficulty);
    } catch (const CLI::Success& request) {
        // --help and --version arrive as CLI::Success, which is itself a ParseError and so must be
        // caught first. The call prints the text asked for and returns 0.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "tovrask: %s (see --help)\n", error.what());
        return usageError;
    }
    // Comes after the check, so "list" together with --level is an error and not a listing.
    if (line.startState == "list") {
        ListDeveloperStates();
        return EXIT_SUCCESS;
    }
    return line;
}

glm::ivec2 ParseScreenSize(const std::string& text) {
    constexpr int shortestSide = 160;
    constexpr int longestSide = 16384;
    const std::vector<std::string_view> sides = Engine::Split(text, "x");
    // A side that is no number becomes 0 and fails the test for the shortest side. The count is
    // tested as well, because "1280" alone is both front and back and would pass as 1280 by 1280.
    const glm::ivec2 size(Engine::ParseNumber<int>(sides.front()).value_or(0),
                          Engine::ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < shortestSide ||
        std::max(size.x, size.y) > longestSide)
        throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 1280x720");
    return size;
}

Difficulty ParseDifficulty(const std::string& text) {
    const std::optional<Difficulty> difficulty = Engine::ParseEnum<Difficulty>(text);
    // `numDifficulties` is a name of the enum as well, but stands for no difficulty that can be
    // played.
    if (!difficulty || difficulty == Difficulty::numDifficulties)
        throw CLI::ValidationError("--difficulty",
                                   "\"" + text + "\" is none of Beginner, Easy, Medium, Hard");
    return *difficulty;
}

std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& chosen) {
    const std::filesystem::path home = Engine::ProgramFolder();
    // A chosen folder replaces only the first entry; the baked content still comes from beside the
    // program.
    return {chosen.empty() ? home / "content" : chosen, home / "baked"};
}

} // namespace Vornhalt
