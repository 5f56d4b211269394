#pragma once

#include "engine/host/Host.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Window;

namespace Engine {

struct WindowOptions;

/// The window and its events, on a thread that does nothing else. It sleeps until an event arrives and
/// stamps it then, so that each event's moment is the player's, to about a millisecond, however long the
/// game's thread takes over a frame. The game's thread draws into the window with a context of its own making
/// current there; whatever else touches the window is asked of this thread.
class WindowThread {
public:
    /// Opens the window and waits until it stands. Throws a `std::runtime_error` that says why when there can
    /// be none.
    explicit WindowThread(const WindowOptions& options);
    WindowThread(const WindowThread&) = delete;
    /// Closes the window; nobody may draw into it by then.
    ~WindowThread();

    /// Appends the events stamped since the last call, oldest first.
    void TakeEvents(std::vector<TimedEvent>& events);
    /// As the window's latest event left it.
    ScreenInfo Screen() const;
    /// Has the window's thread run the chore at its next wake-up, which is within a millisecond or two.
    void Ask(std::function<void()> chore);

    bool IsMinimized() const { return isMinimized; }
    SDL_Window* Window() const { return window; }
    PadOutput& Pads() const { return *pads; }

private:
    class Events;

    /// Everything from the window's opening to its closing.
    void Run(const WindowOptions& options, std::function<void(std::exception_ptr)> opened);
    void StampWaitingEvents(Events& events);
    void DoChores();

    SDL_Window* window = nullptr;
    PadOutput* pads = nullptr;
    std::atomic<bool> isMinimized = false;
    std::atomic<bool> isClosing = false;

    mutable std::mutex mutex;
    std::vector<TimedEvent> stamped;
    ScreenInfo screen;
    std::vector<std::function<void()>> chores;

    std::thread thread;
};

/// The window host's clock: seconds of the machine's monotonic clock, which another program on the machine
/// reads too.
double MonotonicSeconds();

} // namespace Engine
