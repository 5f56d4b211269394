#pragma once

#include "engine/core/Event.h"
#include "engine/core/Global.h"

namespace Engine {

class DrawList;
struct View;

/// Where whatever is not a `Renderer` gets its say in a picture. None is raised while nothing is drawn.
struct DrawEvents {
    static DrawEvents& Current() { return Global<DrawEvents>(); }

    /// Once for each picture of the screen, before its first camera.
    Event<> onBeforePicture;
    /// For each view of a camera, after the renderers have been submitted.
    Event<const View&, DrawList&> onCameraView;
    /// Once, over all cameras. A unit is a pixel from the lower left corner of the screen, and z runs from
    /// -`overlayDepth` to `overlayDepth`.
    Event<const View&, DrawList&> onOverlay;

    static constexpr float overlayDepth = 10000;
};

} // namespace Engine
