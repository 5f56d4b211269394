#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Camera;
class Cubemap;

/// Gives shiny surfaces something to mirror. The one that was enabled last serves the whole scene.
class ReflectionProbe final : public Component {
public:
    enum class Mode { Realtime, Custom };
    enum class Refresh { OnEnable, EveryFrame, OnRequest };

    void Describe(Fields& fields) override;

    /// What it has last seen around itself, or in custom mode `customTexture`.
    Ref<Cubemap> Texture() const { return mode == Mode::Custom ? customTexture : seen; }

    /// Has it look around once, before the next picture. Nothing comes of it in custom mode.
    void RequestRender() { isDue = true; }
    /// The renderer's hook.
    void RenderIfDue();

    Mode mode = Mode::Realtime;
    Refresh refresh = Refresh::OnEnable;
    Ref<Cubemap> customTexture;
    LayerMask cullingMask = LayerMask::Everything();
    /// Pixels along the edge of a face.
    int resolution = 32;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Cubemap> seen;
    Ref<Camera> eye;
    bool isDue = false;
};

} // namespace Engine
