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

/// Shows why the program cannot go on in a box of its own, titled `title`, until the player closes it: for a
/// program started from the desktop, whose standard error nobody sees. Does nothing where there is no
/// display.
void ShowFailure(const std::string& title, const std::string& text);

/// The user's own folder for a program's saves, by the XDG rules.
std::filesystem::path DefaultDataFolder(const std::string& programName);
/// The folder that the running program is in.
std::filesystem::path ProgramFolder();

} // namespace Engine
