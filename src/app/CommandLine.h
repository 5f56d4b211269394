#pragma once

#include "engine/host/WindowHost.h"
#include "gameplay/chart/Difficulty.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Vornhalt {

/// A developer's start straight into a song, without the menus.
struct LevelStart {
    std::string levelId;
    Difficulty difficulty = Difficulty::Easy;
    int players = 1;
    /// The song time to begin at.
    std::optional<double> startAt;
    /// As the first-boot journey.
    bool isFirstBoot = false;
};

/// What the player asked for when starting the game.
struct CommandLine {
    Engine::WindowOptions window;
    /// Empty for the content that came with the program.
    std::filesystem::path contentFolder;
    /// Empty for no log file.
    std::filesystem::path logFile;
    /// Keys and pads hit notes even where there is a touch screen.
    bool usesButtons = false;
    /// Where a developer starts instead of the splash and the menus: a level, or a state by its name.
    std::optional<LevelStart> level;
    std::string startState;

    /// Gives an exit status instead when the game is not to start, having printed the help, the version or
    /// what is wrong.
    static std::variant<CommandLine, int> Parse(int argumentCount, const char* const* arguments);
};

// For the options of programs that start the game: each throws a `CLI::ValidationError` that says what is
// wrong.
/// "1280x720".
glm::ivec2 ParseScreenSize(const std::string& text);
/// "Beginner", "Easy", "Medium" or "Hard".
Difficulty ParseDifficulty(const std::string& text);

/// The authored content (`chosen`, or else that beside the program) and the files baked from it.
std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& chosen = {});

} // namespace Vornhalt
