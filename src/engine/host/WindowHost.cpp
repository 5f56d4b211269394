#include "engine/host/WindowHost.h"

#include "engine/host/SdlPads.h"
#include "engine/host/SdlSound.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <optional>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int smallestWindow = 160;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

class SdlVideo {
public:
    SdlVideo() {
        // The engine itself lets the mouse stand in for a finger; SDL's own stand-ins would double each
        // press.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("There is no display");
        // Without a display SDL falls back on a driver that shows nothing, which only somebody who asks
        // wants.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !std::getenv("SDL_VIDEODRIVER")) {
            SDL_Quit();
            throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        }
    }
    SdlVideo(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_Quit(); }
};

SDL_Window* MakeWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (!window)
        Fail("Cannot open a window");
    SDL_SetWindowMinimumSize(window, smallestWindow, smallestWindow);
    return window;
}

bool HasTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            return true;
    return false;
}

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

class WindowHost final : public Host {
public:
    explicit WindowHost(const WindowOptions& options)
        : window(MakeWindow(options), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
          dataFolder(options.dataFolder) {
        if (!context)
            Fail("OpenGL ES 3.0 is not available");
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        MeasureScreen();
    }

    double Now() const override { return std::chrono::duration<double>(Clock::now() - start).count(); }
    std::chrono::system_clock::time_point Utc() const override { return std::chrono::system_clock::now(); }
    void WaitUntil(double time) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(time - Now()));
    }

    void PollEvents(std::vector<TimedEvent>& events) override {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            const Uint32 ageInMilliseconds = SDL_GetTicks() - event.common.timestamp;
            if (const std::optional<HostEvent> translated = Translate(event))
                events.push_back({Now() - ageInMilliseconds / 1000.0, *translated});
        }
    }

    PadOutput& Pads() override { return pads; }
    SoundDevice& Sound() override { return sound; }

    const ScreenInfo& Screen() const override { return screen; }
    void SetCursorVisible(bool isVisible) override { SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE); }
    bool ShowsFrames() const override { return !(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED); }
    void Present() override { SDL_GL_SwapWindow(window.get()); }
    bool IsDrawing() const override { return true; }
    void StartDrawing() override {}

    std::filesystem::path DataFolder() const override { return dataFolder; }

    std::string Language() const override {
        const Owned<void> list(SDL_GetPreferredLocales(), SDL_free);
        const auto* first = static_cast<const SDL_Locale*>(list.get());
        if (!first || !first->language)
            return "en";
        return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
    }

    std::string DeviceName() const override {
        std::array<char, 256> name{};
        if (gethostname(name.data(), name.size() - 1) != 0)
            return "unknown";
        return name.data();
    }

    bool IsOnline() override {
        constexpr double secondsBetweenLooks = 2;
        if (Now() >= nextNetworkLook) {
            nextNetworkLook = Now() + secondsBetweenLooks;
            isOnline = HasNetworkLink();
        }
        return isOnline;
    }

    bool OpenAddress(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }

private:
    using Clock = std::chrono::steady_clock;

    void MeasureScreen() {
        SDL_GL_GetDrawableSize(window.get(), &screen.size.x, &screen.size.y);
        SDL_GetWindowSize(window.get(), &sizeInPoints.x, &sizeInPoints.y);
        screen.isFullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
        screen.isTouchScreen = HasTouchScreen();

        const int display = SDL_GetWindowDisplayIndex(window.get());
        if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            screen.refreshRate = mode.refresh_rate;
        if (float density = 0; SDL_GetDisplayDPI(display, &density, nullptr, nullptr) == 0 && density > 0)
            screen.dotsPerInch = density;
    }

    /// From fractions of the window, counted from its upper left corner.
    glm::vec2 FractionToPixels(glm::vec2 fraction) const {
        return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(screen.size);
    }

    glm::vec2 PointToPixels(int x, int y) const {
        return FractionToPixels((glm::vec2(x, y) + 0.5f) / glm::vec2(sizeInPoints));
    }

    std::optional<HostEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return QuitEvent{};
        case SDL_WINDOWEVENT:
            return Translate(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat)
                return std::nullopt;
            return KeyEvent{event.key.keysym.scancode, event.type == SDL_KEYDOWN};
        case SDL_MOUSEMOTION:
            return MouseMoveEvent{PointToPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return Translate(event.button);
        case SDL_MOUSEWHEEL:
            return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
            return Translate(event.tfinger, FingerEvent::Kind::Down);
        case SDL_FINGERMOTION:
            return Translate(event.tfinger, FingerEvent::Kind::Move);
        case SDL_FINGERUP:
            return Translate(event.tfinger, FingerEvent::Kind::Up);
        default:
            return pads.Translate(event);
        }
    }

    std::optional<HostEvent> Translate(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return FocusEvent{event.event == SDL_WINDOWEVENT_FOCUS_GAINED};
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            MeasureScreen();
        return std::nullopt;
    }

    std::optional<HostEvent> Translate(const SDL_MouseButtonEvent& event) const {
        // In the order of `MouseButton`.
        constexpr Uint8 buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
        const auto found = std::ranges::find(buttons, event.button);
        if (found == std::end(buttons))
            return std::nullopt;
        return MouseButtonEvent{static_cast<MouseButton>(found - buttons), event.state == SDL_PRESSED,
                                PointToPixels(event.x, event.y)};
    }

    std::optional<HostEvent> Translate(const SDL_TouchFingerEvent& event, FingerEvent::Kind kind) const {
        // A touch pad reports fingers too, but they are not on the screen.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return std::nullopt;
        return FingerEvent{event.fingerId, kind, FractionToPixels({event.x, event.y})};
    }

    SdlVideo video;
    SdlPads pads;
    SdlSound sound;
    Owned<SDL_Window> window;
    Owned<void> context;
    std::filesystem::path dataFolder;
    Clock::time_point start = Clock::now();
    ScreenInfo screen;
    glm::ivec2 sizeInPoints{1};
    double nextNetworkLook = 0;
    bool isOnline = false;
};

} // namespace

std::unique_ptr<Host> OpenWindowHost(const WindowOptions& options) {
    return std::make_unique<WindowHost>(options);
}

std::filesystem::path DefaultDataFolder(const std::string& programName) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / programName;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share" / programName;
}

std::filesystem::path ProgramFolder() {
    const Owned<void> folder(SDL_GetBasePath(), SDL_free);
    return folder ? static_cast<const char*>(folder.get()) : ".";
}

} // namespace Engine
