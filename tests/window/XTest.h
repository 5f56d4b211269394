#pragma once

#include "engine/host/HostEvent.h"
#include "engine/input/Key.h"

#include <glm/glm.hpp>

struct _XDisplay;

namespace WindowProbe {

/// A hand on the display's keyboard and mouse, by the X server's test extension: what it presses reaches the
/// window under the pointer as a player's press would. Throws a `std::runtime_error` without a display.
class XTest {
public:
    XTest();
    XTest(const XTest&) = delete;
    ~XTest();

    /// In pixels from the screen's upper left corner.
    glm::ivec2 ScreenCentre() const;
    void MoveTo(glm::ivec2 pixel);
    /// Each is sent at once.
    void Key(Engine::Key key, bool isDown);
    void Button(Engine::MouseButton button, bool isDown);

    /// Asks that the calling thread be woken on time even on a busy machine, where the system lets it.
    static void HurryThisThread();

private:
    _XDisplay* display;
};

} // namespace WindowProbe
