/*
 * Sets up OpenGL ES through EGL so that it draws into a pixel buffer in memory. The constructor
 * picks a display, a pixel format and a context but makes no surface. MakeCurrent makes one for
 * the size it is given, so it has to be called before anything is drawn. A step that fails ends in
 * Require, which throws with EGL's error code.
 */
#include "engine/host/OffscreenSurface.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>
#include <stdexcept>

namespace Engine {
namespace {

void Require(bool hasWorked, std::string_view what) {
    if (!hasWorked)
        throw std::runtime_error(fmt::format("Cannot draw off screen: {} (EGL {:#x})", what, eglGetError()));
}

} // namespace

OffscreenSurface::OffscreenSurface() {
    // The display is never terminated: that would unload the driver, which is slow to load again.
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    Require(display && eglInitialize(display, nullptr, nullptr), "there is no surfaceless driver");

    constexpr EGLint wanted[][2] = {{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT},
                                    {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT},
                                    {EGL_BUFFER_SIZE, 24},
                                    {EGL_DEPTH_SIZE, 24},
                                    {EGL_NONE}};
    EGLint count = 0;
    Require(eglChooseConfig(display, wanted[0], &config, 1, &count) && count > 0, "no pixel format fits");

    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    Require(context, "OpenGL ES 3.0 is not available");
}

OffscreenSurface::~OffscreenSurface() {
    // EGL only marks a context for deletion while it is still current, so it is released first.
    if (eglGetCurrentContext() == context)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface)
        eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
}

void OffscreenSurface::MakeCurrent(glm::ivec2 size) {
    if (size == surfaceSize && eglGetCurrentContext() == context)
        return;
    const EGLint attributes[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    const EGLSurface resized = eglCreatePbufferSurface(display, config, attributes);
    Require(resized && eglMakeCurrent(display, resized, resized, context),
            "there is no surface of that size");
    // The old surface goes only once the new one is current, so a size that EGL refuses leaves
    // surface and surfaceSize as they were.
    if (surface)
        eglDestroySurface(display, surface);
    surface = resized;
    surfaceSize = size;
}

} // namespace Engine
