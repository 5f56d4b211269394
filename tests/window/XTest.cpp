/*
 * Sends made-up key, button and pointer events over an X connection that the object owns from
 * construction to destruction. Each sending ends with a sync, which flushes the request and waits
 * until the server has handled it. A caller can therefore read the clock before and after a call
 * and know that the press fell in between, as the measuring of moments does.
 */
#include "window/XTest.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sched.h>
#include <stdexcept>

namespace WindowProbe {
namespace {

KeySym SymbolOf(Engine::Key key) {
    switch (key) {
    case Engine::Key::A:
        return XK_a;
    case Engine::Key::S:
        return XK_s;
    case Engine::Key::D:
        return XK_d;
    case Engine::Key::F:
        return XK_f;
    case Engine::Key::J:
        return XK_j;
    case Engine::Key::K:
        return XK_k;
    case Engine::Key::L:
        return XK_l;
    case Engine::Key::I:
        return XK_i;
    case Engine::Key::Space:
        return XK_space;
    case Engine::Key::LeftArrow:
        return XK_Left;
    case Engine::Key::RightArrow:
        return XK_Right;
    case Engine::Key::UpArrow:
        return XK_Up;
    case Engine::Key::DownArrow:
        return XK_Down;
    default:
        // A key missing from the table is refused here, before anything is sent.
        throw std::invalid_argument(fmt::format("The probe does not press {}", Engine::EnumName(key)));
    }
}

unsigned ButtonOf(Engine::MouseButton button) {
    switch (button) {
    case Engine::MouseButton::Left:
        return Button1;
    case Engine::MouseButton::Middle:
        return Button2;
    case Engine::MouseButton::Right:
        return Button3;
    }
    return Button1;
}

} // namespace

XTest::XTest() : display(XOpenDisplay(nullptr)) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!display)
        throw std::runtime_error("There is no display to press keys on");
    // The four numbers are required by the call but not used. The display is closed by hand
    // because a constructor that throws never gets its destructor run.
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        throw std::runtime_error("The display cannot be driven by the test extension");
    }
}

XTest::~XTest() {
    XCloseDisplay(display);
}

void XTest::HurryThisThread() {
    // Even the lowest real-time priority goes before ordinary threads. The result is not looked
    // at: where the system refuses, the thread keeps its usual scheduling.
    const sched_param priority{.sched_priority = sched_get_priority_min(SCHED_FIFO)};
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
}

glm::ivec2 XTest::ScreenCentre() const {
    const int screen = DefaultScreen(display);
    return glm::ivec2(DisplayWidth(display, screen), DisplayHeight(display, screen)) / 2;
}

void XTest::MoveTo(glm::ivec2 pixel) {
    // Screen -1 means the one the pointer is on. CurrentTime is 0 and stands in the place of a
    // delay in milliseconds, so the event is made without waiting.
    XTestFakeMotionEvent(display, -1, pixel.x, pixel.y, CurrentTime);
    XSync(display, False);
}

void XTest::Key(Engine::Key key, bool isDown) {
    // The keycode is looked up in the display's present layout, so the key pressed is the one that
    // yields the symbol there.
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, SymbolOf(key)), isDown, CurrentTime);
    XSync(display, False);
}

void XTest::Button(Engine::MouseButton button, bool isDown) {
    XTestFakeButtonEvent(display, ButtonOf(button), isDown, CurrentTime);
    XSync(display, False);
}

} // namespace WindowProbe
