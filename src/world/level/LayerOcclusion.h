#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "framework/Vocabulary.h"

#include <array>

namespace Engine {
class Camera;
}

namespace Vornhalt {

/// Chooses which of the scenery's layers, "Vis0" to "Vis7", a camera draws from when it, or its player's
/// ship, enters this trigger.
class LayerOcclusionTrigger final : public Engine::Component, public Engine::TriggerListener {
public:
    static constexpr int layerCount = 8;

    static Engine::LayerMask ApplyShowAllMask(Engine::LayerMask mask);
    static void ShowAllLayers(Engine::Camera& cam);

    void Describe(Engine::Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    /// The mask with the scenery's layers as this trigger has them.
    Engine::LayerMask ApplyMask(Engine::LayerMask mask) const;
    void SetCameraLayers(Engine::Camera& cam) const;

private:
    std::array<bool, layerCount> isShown{};
};

/// Sorts scenery into layers as it is loaded: a renderer whose middle lies in one of the box colliders below
/// takes the layer of the first such box. In play its object is switched off.
class LayerOcclusion final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnLoaded() override;
    void OnCreate() override;
    /// 0 outside every box.
    int LayerAt(glm::vec3 point) const;

    std::vector<Ref<Engine::Transform>> parentsOfOccludees;
    bool SetLayersOfOccludees = false;
    /// Only puts them all on layer 0.
    bool ResetLayersOfOccludees = false;
};

/// An opening. What is below it is drawn only while it is open.
class OcclusionPortal final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetOpen(bool open);

private:
    void OnCreate() override { SetOpen(isOpen); }

    bool isOpen = true;
};

/// Holds portals open while a ship is inside its trigger.
class OccluderTrigger final : public Engine::Component, public Engine::TriggerListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override { SetOpenFor(other, true); }
    void OnTriggerExit(Engine::Collider& other) override { SetOpenFor(other, false); }

private:
    void SetOpenFor(const Engine::Collider& other, bool open) const;

    std::vector<Ref<OcclusionPortal>> Portals;
};

} // namespace Vornhalt
