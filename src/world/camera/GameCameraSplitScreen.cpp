/*
 * Divides the screen among the players and settles which layers each camera draws. Cell works out
 * a player's part of the screen, which serves both as a camera's viewport and as the anchors of a
 * piece of the interface. The Show and Hide methods change single layers in a camera's culling
 * mask and leave its other layers alone. Cameras that stand in for this one hold copies of its
 * mask, which CullLayersWasSet renews.
 */
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "flow/session/GameSession.h"
#include "world/camera/GameCamera.h"
#include "world/level/LayerUtil.h"

namespace Vornhalt {
namespace {

using Engine::LayerMask;

constexpr float occlusionTriggerRadius = 0.1f;

/// Two players stand side by side; more fill the quarters from the upper left.
Engine::Rect Cell(int count, int playerIndex) {
    if (count <= 1)
        return {0, 0, 1, 1};
    const int column = playerIndex % 2;
    const int row = playerIndex / 2;
    const float x = 0.5f * static_cast<float>(column);
    // The y of a viewport counts from the bottom, so row 0 gets 0.5. With four players, index 3 is
    // column 1 and row 1, which gives x 0.5 and y 0, the lower right. With three, that quarter
    // stays empty.
    return count == 2 ? Engine::Rect{x, 0, 0.5f, 1}
                      : Engine::Rect{x, 0.5f * static_cast<float>(1 - row), 0.5f, 0.5f};
}

} // namespace

void GameCamera::SetSplitScreenCamera(int count, int playerIndex) {
    SetSplitScreenCamera(count, playerIndex, *Camera());
}

void GameCamera::SetSplitScreenCamera(int count, int playerIndex, Engine::Camera& cam) {
    playerCount = count;
    SetupSplitScreenRects(count, playerIndex, cam);
    // Every player is hidden first and the own one shown afterwards; the other way round, the loop
    // would hide it again.
    for (int id = 0; id < Tovrask::GameSession::MAX_PLAYERS; ++id) {
        HidePlayer(id, cam);
        HideEntities(id, cam);
    }
    ShowPlayer(playerIndex, cam);
    ShowEntities(playerIndex, cam);
}

void GameCamera::SetupSplitScreenRects(int count, int playerIndex, Engine::Camera& cam) {
    if (count >= 1)
        cam.viewport = Cell(count, playerIndex);
}

void GameCamera::SetupSplitScreenRects(int count, int playerIndex, Engine::RectTransform& rect) {
    // With two players an index above 1 goes to the right half; without the limit, index 2 would
    // fall in column 0, on the left.
    const Engine::Rect cell = Cell(count, count == 2 ? std::min(playerIndex, 1) : playerIndex);
    rect.SetAnchors(cell.Min(), cell.Max());
    rect.SetOffsets(glm::vec2(0), glm::vec2(0));
}

// Counted in cells, not in parts of the screen: index 3 gives (1, -1, 0).
glm::vec3 GameCamera::GetPos(int playerIndex) {
    return {playerIndex % 2, -(playerIndex / 2), 0};
}

glm::vec3 GameCamera::GetDirection(int playerA, int playerB) {
    glm::vec3 direction = GetPos(playerB) - GetPos(playerA);
    // A cell's width is stretched only when the way also leads up or down. From player 0 to 3 at
    // 16:9 the result is about (1.78, -1), from 0 to 1 it stays (1, 0). It is not normalized.
    if (direction.y != 0)
        direction.x *= Camera()->Aspect();
    return direction;
}

void GameCamera::ShowPlayer(int playerId) {
    ShowPlayer(playerId, *Camera());
}

void GameCamera::ShowPlayer(int playerId, Engine::Camera& cam) {
    cam.cullingMask = AddLayerMask(cam.cullingMask, std::array{LayerUtil::PlayerLayer(playerId)});
}

void GameCamera::HidePlayer(int playerId, Engine::Camera& cam) {
    cam.cullingMask = RemoveLayerMask(cam.cullingMask, std::array{LayerUtil::PlayerLayer(playerId)});
}

void GameCamera::ShowEntities(int playerId, Engine::Camera& cam) {
    cam.cullingMask = AddLayerMask(cam.cullingMask, std::array{LayerUtil::EntityLayer(playerId)});
}

void GameCamera::HideEntities(int playerId, Engine::Camera& cam) {
    cam.cullingMask = RemoveLayerMask(cam.cullingMask, std::array{LayerUtil::EntityLayer(playerId)});
}

LayerMask GameCamera::AddLayerMask(LayerMask mask, std::span<const int> layers) {
    for (const int layer : layers)
        mask = mask | LayerMask::Of(layer);
    return mask;
}

// Layers that the mask does not hold make no difference: taking 5 and 7 from a mask of 3 and 5
// leaves 3.
LayerMask GameCamera::RemoveLayerMask(LayerMask mask, std::span<const int> layers) {
    return mask & ~AddLayerMask({}, layers);
}

void GameCamera::CullLayersWasSet() {
    for (const Ref<Engine::Camera>& standIn : {animCamera, endCamera})
        if (standIn)
            standIn->cullingMask = Camera()->cullingMask;
}

Ref<Engine::SphereCollider> GameCamera::AddOccludeCameraTagAndTigger(Engine::Camera& cam) {
    // Repeated calls on a camera reuse its sphere. As a trigger it reports overlaps without
    // pushing anything.
    const Ref<Engine::SphereCollider> sphere = cam.Owner().GetOrAddComponent<Engine::SphereCollider>();
    sphere->radius = occlusionTriggerRadius;
    sphere->isTrigger = true;
    return sphere;
}

} // namespace Vornhalt
