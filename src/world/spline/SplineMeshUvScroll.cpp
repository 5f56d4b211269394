/*
 * Moves the texture of a road in step with a walker's distance along the track. Setup gathers the
 * materials and the walker, and each update then writes offset and scale from the current distance
 * and speed. Setup belongs after the mesh is built, as pieces added later are not in the list.
 */
#include "world/spline/SplineMeshUvScroll.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "world/spline/SplineMesh.h"
#include "world/walker/Walker.h"

namespace Vornhalt {

ENGINE_REGISTER(SplineMeshUvScroll);
ENGINE_REGISTER(KessalySplineMesh);

void SplineMeshUvScroll::Describe(Engine::Fields& fields) {
    fields("materials", materials);
}

void SplineMeshUvScroll::Setup(Ref<Tovrask::Player> newPlayer, SplineMesh& splineMesh) {
    player = newPlayer;
    walker = player->walker;
    materials.clear();
    // Takes the shared materials, so whatever else uses them scrolls too. One that several pieces
    // share is listed repeatedly and just gets the same values again.
    for (const Ref<Engine::Renderer>& renderer :
         splineMesh.Owner().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
        materials.push_back(renderer->SharedMaterial());
}

void SplineMeshUvScroll::OnUpdate() {
    if (!walker)
        return;
    const float speed = player->placePickups->Speed();
    // The distance into the current stretch of speed units. At speed 100 and distance 230, r is 30
    // and y is -0.3; y falls from 0 towards -1 and starts over, a whole texture later.
    const float r = walker->PosInSplineZ() - std::floor(walker->PosInSplineZ() / speed) * speed;
    const float y = 0.5f * speed < -r ? (-speed - r) / speed : -r / speed;
    for (const Ref<Engine::Material>& material : materials) {
        material->SetTextureOffset(Engine::mainTextureId, {0, y});
        // Keeps the authored scale across the road; along it, a V of 100 at speed 100 spans one
        // texture.
        material->SetTextureScale(Engine::mainTextureId,
                                  {material->GetTextureScale(Engine::mainTextureId).x, 1 / speed});
    }
}

void KessalySplineMesh::Describe(Engine::Fields& fields) {
    fields("activatePlaneObject", activatePlaneObject);
}

} // namespace Vornhalt
