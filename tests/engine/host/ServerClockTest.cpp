#include "engine/host/ServerClock.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <gtest/gtest.h>

namespace {

using Engine::ServerClock;

TEST(ServerClock, StampsAnEventWhenTheServerMadeItHoweverLateItArrives) {
    // The server's clock is the host's, in whole milliseconds, which wrap after 4294967.296 s; an event was
    // made half a millisecond after its count, on average.
    const struct {
        std::uint32_t made;
        double arrival, moment;
    } events[] = {
        {5000, 5.0002, 5.0002},                  // never later than its arrival
        {5100, 5.1471, 5.1005},                  // read 47 ms late, while a frame was shown
        {5300, 5.3003 + 0.24, 5.3005},           // just within the longest delay
        {10, 4294967.306 + 0.030, 4294967.3065}, // past the wrapping of the count
    };
    ServerClock clock;
    for (const auto& [made, arrival, moment] : events)
        EXPECT_NEAR(clock.Map(made, arrival), moment, 1e-6) << made;
}

TEST(ServerClock, LearnsTheOffsetOfAServerWhoseClockIsAnother) {
    ServerClock clock;
    // 10 s behind the host's, which an event delayed beyond reason shows: it is stamped at its arrival, and
    // the offset is learnt from it.
    EXPECT_DOUBLE_EQ(clock.Map(1000, 11.0003), 11.0003);
    EXPECT_NEAR(clock.Map(1100, 11.1303), 11.1008, 1e-9);
    // Ahead of the host's: an event that the server says it made after it arrived is stamped at its arrival.
    EXPECT_DOUBLE_EQ(clock.Map(20000, 11.2), 11.2);
    EXPECT_NEAR(clock.Map(20100, 11.33), 11.3005, 1e-9);
}

#if defined(SDL_VIDEO_DRIVER_X11)
SDL_Event WindowSystemEvent(SDL_SysWMmsg& message, int type, Time time) {
    message = {};
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event.type = type;
    if (type == KeyPress || type == KeyRelease)
        message.msg.x11.event.xkey.time = time;
    else
        message.msg.x11.event.xbutton.time = time;
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &message;
    return event;
}

SDL_Event EventOf(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

TEST(ServerClock, GivesTheServersMomentToTheKeyOrButtonThatSdlMakesOfItsEvent) {
    ServerClock clock;
    SDL_SysWMmsg message;
    // Each read 30 ms late.
    const double arrival = 10.040;
    const auto momentOf = [&](const SDL_Event& event) { return clock.MomentOf(event, arrival); };
    momentOf(WindowSystemEvent(message, ButtonPress, 10010));
    EXPECT_EQ(momentOf(EventOf(SDL_MOUSEMOTION)), arrival);
    EXPECT_NEAR(momentOf(EventOf(SDL_MOUSEBUTTONDOWN)), 10.0105, 1e-9);
    momentOf(WindowSystemEvent(message, KeyRelease, 10010));
    EXPECT_NEAR(momentOf(EventOf(SDL_KEYUP)), 10.0105, 1e-9);
    // Its moment is the one event's alone.
    EXPECT_EQ(momentOf(EventOf(SDL_KEYDOWN)), arrival);
    // A key that SDL makes of another of the window system's events (the focus's, say) came when it arrived.
    momentOf(WindowSystemEvent(message, FocusIn, 10010));
    EXPECT_EQ(momentOf(EventOf(SDL_KEYDOWN)), arrival);
}
#endif

} // namespace
