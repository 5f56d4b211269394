#pragma once

#include "engine/host/Host.h"

#include <memory>

namespace Engine {

struct WindowOptions {
    std::string title;
    glm::ivec2 size = ScreenInfo().size;
    bool isFullscreen = false;
    std::filesystem::path dataFolder;
};

/// The host that players use: a window with an OpenGL ES 3.0 context. Throws a `std::runtime_error` that says
/// why when there can be none.
std::unique_ptr<Host> OpenWindowHost(const WindowOptions& options);

/// The user's own folder for a program's saves, by the XDG rules.
std::filesystem::path DefaultDataFolder(const std::string& programName);
/// The folder that the running program is in.
std::filesystem::path ProgramFolder();

} // namespace Engine
