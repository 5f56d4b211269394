#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// An OpenGL ES 3.0 context whose screen is in memory. It needs no display.
class OffscreenSurface {
public:
    /// Throws a `std::runtime_error` that says why when there can be none.
    OffscreenSurface();
    OffscreenSurface(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

    /// Makes it the context that is drawn with, on a screen of that many pixels.
    void MakeCurrent(glm::ivec2 size);

private:
    void* display = nullptr;
    void* config = nullptr;
    void* context = nullptr;
    void* surface = nullptr;
    glm::ivec2 surfaceSize{0};
};

} // namespace Engine
