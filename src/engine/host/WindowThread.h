#pragma once

#include "engine/host/Host.h"
#include "engine/host/PadOutput.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Window;

namespace Engine {

struct WindowOptions;

/// The window and its events, on a thread that does nothing else. It sleeps until an event or a chore comes
/// and stamps each event then, or with the moment at which the window system made it where that is known, so
/// that each event's moment is the player's, to about a millisecond, however long the game's thread takes
/// over a frame. The game's thread draws into the window with a context of its own making current there;
/// whatever else touches the window or the pads is asked of this thread.
class WindowThread {
public:
    /// Opens the window and waits until it stands. Throws a `std::runtime_error` that says why when there can
    /// be none.
    explicit WindowThread(const WindowOptions& options);
    WindowThread(const WindowThread&) = delete;
    /// Closes the window; nobody may draw into it by then.
    ~WindowThread();

    /// Appends the events stamped since the last call, oldest first, once the window's thread has read what
    /// the window system sent until now. While the game's thread shows a frame, the window's thread may be
    /// unable to read; an event read after the game has run past its moment would count late.
    void TakeEvents(std::vector<TimedEvent>& events);
    /// As the window's latest event left it.
    ScreenInfo Screen() const;
    /// Wakes the window's thread and has it run the chore.
    void Ask(std::function<void()> chore);

    bool IsMinimized() const { return isMinimized; }
    SDL_Window* Window() const { return window; }
    /// Asked of the window's thread, which opens and closes the pads.
    PadOutput& Pads() { return askedPads; }

private:
    class Events;

    class AskedPads final : public PadOutput {
    public:
        explicit AskedPads(WindowThread& thread) : thread(thread) {}
        void SetRumble(int pad, Rumble rumble) override;
        void SetLight(int pad, Color color) override;

    private:
        WindowThread& thread;
    };

    /// Everything from the window's opening to its closing.
    void Run(const WindowOptions& options, std::function<void(std::exception_ptr)> opened);
    void StampWaitingEvents(Events& events);
    /// The stamped events' moments, made to follow their order.
    void KeepInOrder();
    void DoChores();
    void Wake();

    SDL_Window* window = nullptr;
    /// Touched on the window's thread alone.
    PadOutput* pads = nullptr;
    AskedPads askedPads{*this};
    std::atomic<bool> isMinimized = false;
    std::atomic<bool> isClosing = false;
    /// SDL's type of the event that wakes the thread.
    std::uint32_t wakeEvent = 0;

    mutable std::mutex mutex;
    /// The game's thread's requests that what the server has sent be read, and the last of them served.
    std::uint64_t catchUpsAsked = 0;
    std::uint64_t catchUpsDone = 0;
    std::condition_variable hasCaughtUp;
    std::vector<TimedEvent> stamped;
    ScreenInfo screen;
    std::vector<std::function<void()>> chores;

    std::thread thread;
};

/// The window host's clock: seconds of the machine's monotonic clock, which another program on the machine
/// reads too.
double MonotonicSeconds();

} // namespace Engine
