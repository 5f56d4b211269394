#include "engine/host/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <atomic>

namespace Engine {
namespace {

// Xlib calls its handler with no way to pass it anything, from whichever thread meets the error.
std::atomic<XID> watched = 0;
std::atomic<bool> isGone = false;
std::atomic<bool> isQuitAsked = false;
XErrorHandler passedOn = nullptr;

// No Xlib request may be made here, on any display, so SDL is not called either.
int PassOverTheLostWindow(Display* display, XErrorEvent* error) {
    const bool isLoss = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (error->resourceid != watched || !(isLoss || isGone))
        return passedOn ? passedOn(display, error) : 0;
    isGone = true;
    return 0;
}

} // namespace

void HandleWindowLoss() {
    // SDL's own handler, set up after this one, passes every error on to it, and puts it back when SDL ends:
    // an error that comes only as SDL closes the display, of a request sent to the lost window, meets it too.
    if (const XErrorHandler previous = XSetErrorHandler(PassOverTheLostWindow);
        previous != PassOverTheLostWindow)
        passedOn = previous;
}

void WatchForWindowLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        watched = info.info.x11.window;
}

void AskToQuitOnWindowLoss() {
    if (!isGone || isQuitAsked.exchange(true))
        return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

} // namespace Engine
