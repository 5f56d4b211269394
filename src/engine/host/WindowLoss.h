#pragma once

struct SDL_Window;

namespace Engine {

/// Lets the program outlive its window when another program destroys it (`xdotool windowclose`, a window
/// manager that fails), for Xlib's own handler of errors would end it at the next request that names the
/// window, in the middle of a save perhaps. The errors about the window are passed over from then on, and
/// all others are handled as before. Before SDL's video starts.
void HandleWindowLoss();

/// Watches the program's one window. On a display other than X11 there is nothing to do.
void WatchForWindowLoss(SDL_Window* window);

/// Once the window is lost, puts a quit among SDL's events, as a close request would. For the thread that
/// takes SDL's events, which Xlib's handler of errors may not call.
void AskToQuitOnWindowLoss();

} // namespace Engine
