#include "engine/host/ServerClock.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// The server counts whole milliseconds, so an event was made half of one after its count, on average.
constexpr double halfTick = 0.0005;

#if defined(SDL_VIDEO_DRIVER_X11)
std::optional<std::uint32_t> ServerTime(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& event = message.msg.x11.event;
    switch (event.type) {
    case KeyPress:
    case KeyRelease:
        return static_cast<std::uint32_t>(event.xkey.time);
    case ButtonPress:
    case ButtonRelease:
        return static_cast<std::uint32_t>(event.xbutton.time);
    default:
        return std::nullopt;
    }
}
#else
std::optional<std::uint32_t> ServerTime(const SDL_SysWMmsg&) {
    return std::nullopt;
}
#endif

bool IsKeyOrButton(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return true;
    default:
        return false;
    }
}

} // namespace

ServerClock::ServerClock() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

double ServerClock::MomentOf(const SDL_Event& event, double arrival) {
    if (event.type == SDL_SYSWMEVENT) {
        // SDL hands over the window system's event before the events that it makes of it.
        nextTime = event.syswm.msg ? ServerTime(*event.syswm.msg) : std::nullopt;
        return arrival;
    }
    if (!IsKeyOrButton(event))
        return arrival;
    const std::optional<std::uint32_t> time = std::exchange(nextTime, std::nullopt);
    return time ? Map(*time, arrival) : arrival;
}

double ServerClock::Map(std::uint32_t serverMilliseconds, double arrival) {
    // The server's count is taken to be the one nearest the arrival that has its 32 bits.
    const auto arrivalMilliseconds = static_cast<std::int64_t>(std::floor(arrival * 1000));
    const auto behind =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(arrivalMilliseconds) - serverMilliseconds);
    const double made = static_cast<double>(arrivalMilliseconds - behind) / 1000;
    const double sample = arrival - made;
    if (sample < offset || sample - offset > longestDelay)
        offset = sample;
    return std::min(arrival, made + offset + halfTick);
}

} // namespace Engine
