#pragma once

#include "engine/render/draw/View.h"
#include "engine/render/material/ShaderValues.h"

namespace Engine {

class Light;

/// What the engine tells shaders of the view, the time, the lights and the fog. The files of
/// content/shaders/include/ declare them.
class ViewValues final : public ShaderValues {
public:
    /// `pixels` is the rectangle that is really drawn into.
    void Update(const View& view, const Rect& pixels);
    /// A blit keeps the values of the view before it, which is the one whose picture it works on.
    void UpdateForBlit(const Texture* source, const Rect& pixels);

private:
    void SetTarget(const Rect& pixels);
    void SetLights(const View& view);

    std::vector<const Light*> lights;
};

} // namespace Engine
