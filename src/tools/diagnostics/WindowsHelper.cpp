/*
 * Builds the file manager's argument for a path and starts the program with it.
 */
#include "tools/diagnostics/WindowsHelper.h"

#include "engine/host/Application.h"

#include <algorithm>
#include <filesystem>

namespace Vornhalt::WindowsHelper {

std::string ExplorerArgument(const std::string& possibleFile) {
    namespace fs = std::filesystem;
    const auto backslashed = [](std::string path) {
        std::ranges::replace(path, '/', '\\');
        return path;
    };
    std::error_code error;
    if (fs::exists(possibleFile, error))
        return "/select,\"" + backslashed(possibleFile) + "\"";
    fs::path folder = fs::path(possibleFile).parent_path();
    // Climbs to the nearest folder that exists: if only C:/a does, C:/a/b/c.txt goes from C:/a/b
    // to C:/a. It also ends at an empty path or at a root, which is its own parent.
    while (!folder.empty() && !fs::exists(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();
    return "/root,\"" + backslashed(fs::absolute(folder, error).string()) + "\\\"";
}

bool SelectFileInExplorer(const std::string& possibleFile) {
    // The argument goes as one, never through a shell, so no path can run a command.
    return Engine::Application::StartProgram("explorer.exe", {ExplorerArgument(possibleFile)});
}

} // namespace Vornhalt::WindowsHelper
