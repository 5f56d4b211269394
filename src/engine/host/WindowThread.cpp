#include "engine/host/WindowThread.h"

#include "engine/host/SdlPads.h"
#include "engine/host/ServerClock.h"
#include "engine/host/WindowHost.h"
#include "engine/host/WindowLoss.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <future>
#include <limits>
#include <optional>

namespace Engine {
namespace {

constexpr int smallestWindow = 160;
/// The longest that the game's thread waits for the window's thread to read what the server has sent.
constexpr std::chrono::milliseconds longestCatchUp{5};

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

} // namespace

/// What the window's thread alone touches: the window's measures, and the translation of SDL's events.
class WindowThread::Events {
public:
    Events(SDL_Window* window, SdlPads& pads) : window(window), pads(pads) { MeasureScreen(); }

    const ScreenInfo& Screen() const { return screen; }

    /// An event that was taken at `arrival`, with the moment at which it was made; none where the game has no
    /// use for it.
    std::optional<TimedEvent> Stamp(const SDL_Event& event, double arrival) {
        const double moment = serverClock.MomentOf(event, arrival);
        if (std::optional<HostEvent> translated = Translate(event))
            return TimedEvent{moment, std::move(*translated)};
        return std::nullopt;
    }

private:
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

    void MeasureScreen() {
        SDL_GL_GetDrawableSize(window, &screen.size.x, &screen.size.y);
        SDL_GetWindowSize(window, &sizeInPoints.x, &sizeInPoints.y);
        screen.isFullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
        screen.isTouchScreen = HasTouchScreen();

        const int display = SDL_GetWindowDisplayIndex(window);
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

    SDL_Window* window;
    SdlPads& pads;
    ServerClock serverClock;
    ScreenInfo screen;
    glm::ivec2 sizeInPoints{1};
};

WindowThread::WindowThread(const WindowOptions& options) {
    std::promise<void> opening;
    std::future<void> opened = opening.get_future();
    thread = std::thread([this, options, &opening] {
        Run(options, [&opening](std::exception_ptr failure) {
            if (failure)
                opening.set_exception(failure);
            else
                opening.set_value();
        });
    });
    try {
        opened.get();
    } catch (...) {
        thread.join();
        throw;
    }
}

WindowThread::~WindowThread() {
    isClosing = true;
    Wake();
    thread.join();
}

void WindowThread::Run(const WindowOptions& options, std::function<void(std::exception_ptr)> opened) {
    std::optional<SdlVideo> video;
    std::optional<SdlPads> sdlPads;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> owned(nullptr, SDL_DestroyWindow);
    std::optional<Events> events;
    try {
        HandleWindowLoss();
        video.emplace();
        sdlPads.emplace();
        owned.reset(MakeWindow(options));
        WatchForWindowLoss(owned.get());
        SDL_StopTextInput();
        events.emplace(owned.get(), *sdlPads);
    } catch (...) {
        return opened(std::current_exception());
    }
    window = owned.get();
    pads = &*sdlPads;
    // Where SDL has no event type of its own left to give, the first of those that it gives serves.
    if (wakeEvent = SDL_RegisterEvents(1); wakeEvent == std::numeric_limits<std::uint32_t>::max())
        wakeEvent = SDL_USEREVENT;
    // It wakes only to stamp an event, and a late wake-up is a late press. Where the system refuses, it runs
    // as any other.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
    screen = events->Screen();
    opened(nullptr);

    while (!isClosing) {
        AskToQuitOnWindowLoss();
        StampWaitingEvents(*events);
        DoChores();
    }
}

void WindowThread::StampWaitingEvents(Events& events) {
    SDL_Event event;
    if (!SDL_WaitEvent(&event))
        return;
    // What one wake-up brings came within a fraction of a millisecond.
    const double now = MonotonicSeconds();
    const std::lock_guard lock(mutex);
    // What the window system sent before the game's thread asked for events is read now, before it is told
    // that it has been.
    const std::uint64_t caughtUp = catchUpsAsked;
    SDL_PumpEvents();
    // Not `SDL_PollEvent`: it ends at the mark that SDL's own pumping in `SDL_WaitEvent` left in the queue,
    // before the events read just now, which would then wait for the next wake-up, a frame or more later.
    do {
        if (std::optional<TimedEvent> timed = events.Stamp(event, now))
            stamped.push_back(std::move(*timed));
    } while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0);
    KeepInOrder();
    screen = events.Screen();
    isMinimized = SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
    catchUpsDone = caughtUp;
    hasCaughtUp.notify_all();
}

void WindowThread::KeepInOrder() {
    // An event that came before one made at a known moment was made before that moment too.
    for (std::size_t i = stamped.size(); i-- > 1;)
        stamped[i - 1].time = std::min(stamped[i - 1].time, stamped[i].time);
}

void WindowThread::DoChores() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        due.swap(chores);
    }
    for (const std::function<void()>& chore : due)
        chore();
}

void WindowThread::TakeEvents(std::vector<TimedEvent>& events) {
    std::unique_lock lock(mutex);
    const std::uint64_t asked = ++catchUpsAsked;
    lock.unlock();
    Wake();
    lock.lock();
    hasCaughtUp.wait_for(lock, longestCatchUp, [&] { return catchUpsDone >= asked; });
    std::ranges::move(stamped, std::back_inserter(events));
    stamped.clear();
}

ScreenInfo WindowThread::Screen() const {
    const std::lock_guard lock(mutex);
    return screen;
}

void WindowThread::Ask(std::function<void()> chore) {
    {
        const std::lock_guard lock(mutex);
        chores.push_back(std::move(chore));
    }
    Wake();
}

void WindowThread::AskedPads::SetRumble(int pad, Rumble rumble) {
    thread.Ask([this, pad, rumble] { thread.pads->SetRumble(pad, rumble); });
}

void WindowThread::AskedPads::SetLight(int pad, Color color) {
    thread.Ask([this, pad, color] { thread.pads->SetLight(pad, color); });
}

void WindowThread::Wake() {
    SDL_Event wake{};
    wake.type = wakeEvent;
    // Where SDL's queue is full, the thread is awake anyway.
    SDL_PushEvent(&wake);
}

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace Engine
