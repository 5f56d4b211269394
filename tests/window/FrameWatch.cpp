/*
 * A background thread with its own X connection stores the time of each damage notice for one
 * window, and Stop raises an atomic flag and reads the times after the join, so the vector needs
 * no lock.
 */
#include "window/FrameWatch.h"

#include "engine/host/WindowThread.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdexcept>

namespace WindowProbe {

FrameWatch::FrameWatch(unsigned long window) {
    thread = std::thread([this, window] { Watch(window); });
}

FrameWatch::~FrameWatch() {
    Stop();
}

std::vector<double> FrameWatch::Stop() {
    isStopping = true;
    if (thread.joinable())
        thread.join();
    return moments;
}

void FrameWatch::Watch(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError))
        return;
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XFlush(display);
    constexpr int pollMilliseconds = 1;
    while (!isStopping) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        // Events that Xlib has already read would not wake poll, so its queue is asked first. The
        // 1 ms limit lets the loop notice isStopping.
        if (XPending(display) == 0 && poll(&connection, 1, pollMilliseconds) <= 0)
            continue;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify)
                continue;
            moments.push_back(Engine::MonotonicSeconds());
            // With XDamageReportNonEmpty, the server reports again only after the damage has been
            // emptied.
            XDamageSubtract(display, damage, None, None);
        }
        XFlush(display);
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
}

} // namespace WindowProbe
