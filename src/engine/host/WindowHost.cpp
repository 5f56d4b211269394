/*
 * Joins the window, its OpenGL context, sound and system queries into the Host that the engine
 * runs on. WindowThread owns the window and gathers its events, while the context belongs to the
 * thread that builds the WindowHost. PollEvents takes the gathered events and refreshes the screen
 * information, so Screen gives the same answer until the next poll. The free functions at the end
 * need no WindowHost.
 */
#include "engine/host/WindowHost.h"

#include "engine/core/Strings.h"
#include "engine/host/SdlSound.h"
#include "engine/host/WindowThread.h"

#include <SDL.h>
#include <array>
#include <cstdlib>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

// Frees what a C library handed out, with the function given at construction. A null pointer is
// not passed to that function.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Tells whether some interface other than loopback is running. That shows a link, not that the
// internet can be reached.
bool HasNetworkLink() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0)
        return false;
    const Owned<ifaddrs> list(first, ::freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK))
            return true;
    return false;
}

/// The game's side of the window: it draws, presents and takes the events that the window's thread stamped.
class WindowHost final : public Host {
public:
    explicit WindowHost(const WindowOptions& options)
        : windowThread(options),
          context(SDL_GL_CreateContext(windowThread.Window()), SDL_GL_DeleteContext),
          dataFolder(options.dataFolder) {
        if (!context)
            throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
        // Applies to the current context, which SDL_GL_CreateContext has just set. With 1, buffer
        // swaps keep step with the screen's refresh.
        SDL_GL_SetSwapInterval(1);
        screen = windowThread.Screen();
    }

    double Now() const override { return MonotonicSeconds(); }
    std::chrono::system_clock::time_point Utc() const override { return std::chrono::system_clock::now(); }
    void WaitUntil(double time) override {
        // A time that has already passed gives a negative duration, and sleep_for then returns at
        // once.
        std::this_thread::sleep_for(std::chrono::duration<double>(time - Now()));
    }

    void PollEvents(std::vector<TimedEvent>& events) override {
        windowThread.TakeEvents(events);
        screen = windowThread.Screen();
    }

    PadOutput& Pads() override { return windowThread.Pads(); }
    SoundDevice& Sound() override { return sound; }

    const ScreenInfo& Screen() const override { return screen; }
    void SetCursorVisible(bool isVisible) override {
        windowThread.Ask([isVisible] { SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE); });
    }
    bool ShowsFrames() const override { return !windowThread.IsMinimized(); }
    void Present() override { SDL_GL_SwapWindow(windowThread.Window()); }
    bool IsDrawing() const override { return true; }
    void StartDrawing() override {}

    std::filesystem::path DataFolder() const override { return dataFolder; }

    std::string Language() const override {
        const Owned<void> list(SDL_GetPreferredLocales(), SDL_free);
        const auto* first = static_cast<const SDL_Locale*>(list.get());
        if (!first || !first->language)
            return "en";
        // "de" with "AT" gives "de-AT", and "de" alone stays "de". The result is a string of its
        // own, as SDL's list is freed on return.
        return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
    }

    std::string DeviceName() const override {
        std::array<char, 256> name{};
        // The last byte is held back and stays zero, so a name that fills the buffer still ends.
        if (gethostname(name.data(), name.size() - 1) != 0)
            return "unknown";
        return name.data();
    }

    bool IsOnline() override {
        constexpr double secondsBetweenLooks = 2;
        // Going through the interfaces is spared on most calls: after a look at 10.0 s, the
        // remembered answer serves until 12.0 s.
        if (Now() >= nextNetworkLook) {
            nextNetworkLook = Now() + secondsBetweenLooks;
            isOnline = HasNetworkLink();
        }
        return isOnline;
    }

    bool OpenAddress(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }

private:
    // Declared before context because the context is made from its window. Members are destroyed
    // in reverse, so the context is deleted while the window is still there.
    WindowThread windowThread;
    /// Made and current on the game's thread, which alone draws.
    Owned<void> context;
    SdlSound sound;
    std::filesystem::path dataFolder;
    /// As it stood when the events were last taken.
    ScreenInfo screen;
    double nextNetworkLook = 0;
    bool isOnline = false;
};

} // namespace

std::unique_ptr<Host> OpenWindowHost(const WindowOptions& options) {
    return std::make_unique<WindowHost>(options);
}

void ShowFailure(const std::string& title, const std::string& text) {
    // SDL's box is as wide as its longest line, on X11 also where that is wider than the screen: the lines
    // are kept to what a small screen shows in the font that the box is drawn in.
    constexpr std::size_t lettersALine = 72;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BreakIntoLines(text, lettersALine).c_str(),
                             nullptr);
}

std::filesystem::path DefaultDataFolder(const std::string& programName) {
    // An empty or relative XDG_DATA_HOME is passed over. With "/data" the program "Game" gets
    // "/data/Game"; with only HOME at "/home/player" it gets "/home/player/.local/share/Game".
    // Without either, the folder lies under the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / programName;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / programName;
}

std::filesystem::path ProgramFolder() {
    const Owned<void> folder(SDL_GetBasePath(), SDL_free);
    // The path copies the text before folder frees it. Where SDL cannot tell, the working
    // directory stands in.
    return folder ? static_cast<const char*>(folder.get()) : ".";
}

} // namespace Engine
