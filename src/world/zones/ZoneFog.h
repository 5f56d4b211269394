#pragma once

namespace Engine {
class Fields;
}

namespace Vornhalt {

/// A zone's fog. It thickens from its start to the camera's far plane.
struct ZoneFog {
    void Describe(Engine::Fields& fields);

    /// Takes the numbers between those of two others; `percent` is clamped to 0..1.
    void Lerp(const ZoneFog& from, const ZoneFog& toZone, float percent);

    float fogStartDistance = 0;
    bool EaseInOut = true;
    float farClipPlane = 0;
    float originalFarClipPlane = -1;
    float LinearToEaseInOut = 1;
};

} // namespace Vornhalt
