#include "app/CommandLine.h"

#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace Vornhalt {
namespace {

constexpr int usageError = 2;

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int shortestSide = 160;
    constexpr int longestSide = 16384;
    const std::vector<std::string_view> sides = Engine::Split(text, "x");
    const glm::ivec2 size(Engine::ParseNumber<int>(sides.front()).value_or(0),
                          Engine::ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < shortestSide ||
        std::max(size.x, size.y) > longestSide)
        throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 1280x720");
    return size;
}

} // namespace

std::variant<CommandLine, int> CommandLine::Parse(int argumentCount, const char* const* arguments) {
    CommandLine line{.window = {.title = "Tovrask", .dataFolder = Engine::DefaultDataFolder("tovrask")}};

    CLI::App parser("Tovrask: fly a looping track to a song, and tap, hold and swipe its notes.", "tovrask");
    parser.set_version_flag("--version", "Tovrask " TOVRASK_VERSION);
    parser.add_option("--data-dir", line.window.dataFolder, "Where saves and preferences are kept")
        ->type_name("DIR");
    parser.add_option("--content", line.contentFolder, "The content folder to use")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { line.window.size = ParseSize(text); },
            "The window's size (1280x720)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", line.window.isFullscreen, "Fill the screen");
    parser.add_flag("--buttons", line.usesButtons, "Let keys and pads hit notes, also with a touch screen");
    parser.add_option("--log", line.logFile, "Write every log line to a file")->type_name("FILE");

    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "tovrask: %s (see --help)\n", error.what());
        return usageError;
    }
    return line;
}

std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& chosen) {
    const std::filesystem::path home = Engine::ProgramFolder();
    return {chosen.empty() ? home / "content" : chosen, home / "baked"};
}

} // namespace Vornhalt
