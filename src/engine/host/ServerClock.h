#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

namespace Engine {

/// The moments at which the window system made its key and button events, on the host's clock. The window's
/// thread may take an event well after it was made: on X11 it cannot read at all while the game's thread
/// hands a frame to the server. But the X server notes, in milliseconds of a clock of its own (the machine's
/// monotonic one on Linux), when it made each key and button event, and that moment holds however late the
/// event is read. Every other event keeps the moment at which it arrived.
class ServerClock {
public:
    /// An event that the server made longer ago than this before it arrived, by the offset learnt so far,
    /// means that the server's clock has moved against the host's; then the offset is learnt anew.
    static constexpr double longestDelay = 0.25;

    /// Asks SDL to hand over the window system's own events too, whose times it reads.
    ServerClock();

    /// Each of SDL's events in the order that they are taken, each with the moment at which it arrived: the
    /// moment at which it was made, on the host's clock.
    double MomentOf(const SDL_Event& event, double arrival);

    /// An event that the server made at `serverMilliseconds` of its clock, which arrived at `arrival`
    /// seconds of the host's: when it was made, on the host's clock. Never later than its arrival, and
    /// never more than `longestDelay` before it.
    double Map(std::uint32_t serverMilliseconds, double arrival);

private:
    /// The server's time of the window system's event that SDL's next event was made of, if it has one.
    std::optional<std::uint32_t> nextTime;
    /// Seconds that the host's clock is ahead of the server's. It is taken to be the host's own until an
    /// event arrives before the server's time of it, or far later than the offset would have it.
    double offset = 0;
};

} // namespace Engine
