/*
 * Lists the viewable windows directly under the root window, and polls that list until one bears a
 * given title. Each public call opens a display connection of its own, which closes when the call
 * returns or throws. The error handler belongs to the whole process instead: the first connection
 * installs it, and it stays in place for later ones.
 */
#include "window/Windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace WindowProbe {
namespace {

/// How often a window that has not come yet is looked for.
constexpr std::chrono::milliseconds lookInterval(20);

int (*otherErrors)(Display*, XErrorEvent*) = nullptr;

/// A window that is gone by the time it is asked about answers with an error, which is no fault of the
/// probe's.
int IgnoreGoneWindows(Display* display, XErrorEvent* error) {
    // Xlib ignores the value returned here. What matters is coming back at all, since Xlib's
    // default handler ends the process; the request that failed then reports zero to its caller.
    return error->error_code == BadWindow ? 0 : otherErrors(display, error);
}

using DisplayConnection = std::unique_ptr<Display, int (*)(Display*)>;

DisplayConnection OpenDisplay() {
    DisplayConnection display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("There is no display to look at");
    // Installed once only: a second time, Xlib would hand back this very handler as the former
    // one, and it would call itself without end on other errors.
    if (!otherErrors)
        otherErrors = XSetErrorHandler(IgnoreGoneWindows);
    return display;
}

bool IsInSight(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::optional<std::string> TitleOf(Display* display, Window window) {
    XTextProperty name;
    if (!XGetWMName(display, window, &name))
        return std::nullopt;
    std::string title(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
    return title;
}

std::vector<Window> InSight(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Only the root's direct children are listed, from the bottom of the stack to the top.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        throw std::runtime_error("The display does not tell its windows");
    std::vector<Window> windows;
    for (unsigned i = 0; i < count; ++i)
        if (IsInSight(display, children[i]))
            windows.push_back(children[i]);
    XFree(children);
    return windows;
}

} // namespace

std::vector<unsigned long> WindowsInSight() {
    const DisplayConnection display = OpenDisplay();
    return InSight(display.get());
}

unsigned long WaitForWindow(const std::string& title, double seconds) {
    const DisplayConnection display = OpenDisplay();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // A window without a title gives no value, which equals no string, not even an empty one.
        for (const Window window : InSight(display.get()))
            if (TitleOf(display.get(), window) == title)
                return window;
        std::this_thread::sleep_for(lookInterval);
    }
    return 0;
}

} // namespace WindowProbe
