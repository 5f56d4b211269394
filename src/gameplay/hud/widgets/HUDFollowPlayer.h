#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Camera;
}

namespace Vornhalt {

/// Slides a widget of an overlay sideways, to where a camera sees something of the world.
class HUDFollowPlayer final : public Engine::Component {
public:
    void SetTransformToTrack(Ref<Engine::Transform> transform) { indicator = transform; }
    void SetCamera(Ref<Engine::Camera> newCamera) { camera = newCamera; }

private:
    /// Late, so that a text is in its place in the very update in which its note is judged.
    void OnLateUpdate() override;

    Ref<Engine::Camera> camera;
    Ref<Engine::Transform> indicator;
};

} // namespace Vornhalt
