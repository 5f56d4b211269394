/*
 * Takes over the screen x of the tracked transform in each late update, once both it and the
 * camera are set.
 */
#include "gameplay/hud/widgets/HUDFollowPlayer.h"

#include "engine/content/Fields.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDFollowPlayer);

void HUDFollowPlayer::OnLateUpdate() {
    if (!camera || !indicator)
        return;
    glm::vec3 position = Transform().Position();
    // Only x changes, so the widget keeps its height and depth.
    position.x = camera->WorldToScreenPoint(indicator->Position()).x;
    Transform().SetPosition(position);
}

} // namespace Vornhalt
