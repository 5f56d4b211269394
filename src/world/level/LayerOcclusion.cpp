/*
 * Limits what is drawn by area: layer triggers rewrite the culling masks of cameras, and portals
 * switch renderers on and off. LayerOcclusion prepares the scenery for the masks, giving renderers
 * the layer of the box they lie in when a load finds its flag set. The mask code shares one table
 * of layer numbers, which is looked up by name.
 */
#include "world/level/LayerOcclusion.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "gameplay/player/Player.h"
#include "world/camera/GameCamera.h"
#include "world/level/Tags.h"

namespace Vornhalt {
namespace {

using Engine::LayerMask;

constexpr std::array<std::string_view, LayerOcclusionTrigger::layerCount> layerNames{
    "Vis0", "Vis1", "Vis2", "Vis3", "Vis4", "Vis5", "Vis6", "Vis7"};

/// A layer that the project does not name, whose bit is that of the last layer.
constexpr int noLayer = -1;

struct SceneryLayers {
    SceneryLayers() {
        std::ranges::transform(layerNames, layers.begin(), [](std::string_view name) {
            return Engine::Layers::Find(name).value_or(noLayer);
        });
    }

    std::array<int, LayerOcclusionTrigger::layerCount> layers;
};

} // namespace

ENGINE_REGISTER(LayerOcclusionTrigger);
ENGINE_REGISTER(LayerOcclusion);
ENGINE_REGISTER(OcclusionPortal);
ENGINE_REGISTER(OccluderTrigger);

LayerMask LayerOcclusionTrigger::ApplyShowAllMask(LayerMask mask) {
    return GameCamera::AddLayerMask(mask, Engine::Global<SceneryLayers>().layers);
}

void LayerOcclusionTrigger::ShowAllLayers(Engine::Camera& cam) {
    cam.cullingMask = ApplyShowAllMask(cam.cullingMask);
}

void LayerOcclusionTrigger::Describe(Engine::Fields& fields) {
    for (int index = 0; index < layerCount; ++index)
        fields(layerNames[index], isShown[index]);
}

LayerMask LayerOcclusionTrigger::ApplyMask(LayerMask mask) const {
    for (int index = 0; index < layerCount; ++index) {
        const LayerMask layer = LayerMask::Of(Engine::Global<SceneryLayers>().layers[index]);
        // Sets or clears each layer's bit by isShown and leaves the mask's other bits alone.
        // Entries go in order, so if two share a bit, the later one decides.
        mask = isShown[index] ? mask | layer : mask & ~layer;
    }
    return mask;
}

void LayerOcclusionTrigger::SetCameraLayers(Engine::Camera& cam) const {
    cam.cullingMask = ApplyMask(cam.cullingMask);
}

void LayerOcclusionTrigger::OnTriggerEnter(Engine::Collider& other) {
    const Engine::SceneObject& visitor = other.Owner();
    if (visitor.tag == Tags::mainCamera || visitor.tag == Tags::occludeCamera) {
        const Ref<Engine::Camera> camera = visitor.GetComponentInParent<Engine::Camera>();
        if (!camera)
            return;
        SetCameraLayers(*camera);
    } else if (visitor.tag != Tags::player) {
        return;
    }

    // A camera gets here too, after its own mask was set, since it may sit below a player whose
    // game camera needs the same layers. For a visitor without a player nothing more happens.
    const Ref<Tovrask::Player> player = visitor.GetComponentInParent<Tovrask::Player>();
    if (player && player->gameCamera) {
        SetCameraLayers(*player->gameCamera->Camera());
        // Comes after the mask is written, so the game camera hears of it with the new layers in
        // place.
        player->gameCamera->CullLayersWasSet();
    }
}

void LayerOcclusion::Describe(Engine::Fields& fields) {
    fields("parentsOfOccludees", parentsOfOccludees);
    fields("SetLayersOfOccludees", SetLayersOfOccludees);
    fields("ResetLayersOfOccludees", ResetLayersOfOccludees);
}

void LayerOcclusion::OnLoaded() {
    const bool shouldSort = std::exchange(SetLayersOfOccludees, false);
    // The exchange stands first so that it runs even when sorting was asked for: both flags are
    // cleared at each load. With both set, sorting wins.
    if (!std::exchange(ResetLayersOfOccludees, false) && !shouldSort)
        return;
    for (const Ref<Engine::Transform>& parent : parentsOfOccludees)
        for (const Ref<Engine::Renderer>& renderer :
             parent->Owner().GetComponentsInChildren<Engine::Renderer>())
            renderer->Owner().layer = shouldSort ? LayerAt(renderer->WorldBounds().center) : 0;
}

void LayerOcclusion::OnCreate() {
    Owner().SetActive(false);
}

int LayerOcclusion::LayerAt(glm::vec3 point) const {
    for (const Ref<Engine::BoxCollider>& box : Owner().GetComponentsInChildren<Engine::BoxCollider>()) {
        // In the box's own space its rotation and scale drop out, and one comparison per axis is
        // enough. A size of 4 by 2 by 4 takes offsets up to 2, 1 and 2, edges included.
        const glm::vec3 offCenter = glm::abs(box->Transform().InverseTransformPoint(point));
        if (glm::all(glm::lessThanEqual(offCenter, box->size / 2.f)))
            return box->Owner().layer;
    }
    return 0;
}

void OcclusionPortal::Describe(Engine::Fields& fields) {
    fields("open", isOpen);
}

void OcclusionPortal::SetOpen(bool open) {
    isOpen = open;
    // Inactive objects are included, or they would show the old state when switched on later.
    for (const Ref<Engine::Renderer>& renderer :
         Owner().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
        renderer->SetEnabled(open);
}

void OccluderTrigger::Describe(Engine::Fields& fields) {
    fields("Portals", Portals);
}

void OccluderTrigger::SetOpenFor(const Engine::Collider& other, bool open) const {
    // Serves both entering and leaving; visitors with other tags change nothing.
    if (other.Owner().tag == Tags::player)
        for (const Ref<OcclusionPortal>& portal : Portals)
            portal->SetOpen(open);
}

} // namespace Vornhalt
