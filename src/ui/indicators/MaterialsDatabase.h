#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "gameplay/chart/EntityType.h"
#include "input/ControlType.h"

#include <vector>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Vornhalt {

/// The materials of the notes and lane fields, for each family of controllers.
class MaterialsDatabase final : public Engine::Asset {
public:
    struct MaterialPerControlType {
        void Describe(Engine::Fields& fields);

        /// A mask.
        ControlType controlType = ControlType::None;
        Ref<Engine::Material> materialPickupLeft;
        Ref<Engine::Material> materialPickupRight;
        Ref<Engine::Material> materialPickupDown;
        Ref<Engine::Material> materialPickupUp;
        Ref<Engine::Material> materialPickupTurn;
        Ref<Engine::Material> materialFieldLeft;
        Ref<Engine::Material> materialFieldMiddle;
        Ref<Engine::Material> materialFieldRight;
    };

    void Describe(Engine::Fields& fields) override;

    /// Throws `std::out_of_range` when it has no entry for the control type, as the note pool filters it, and
    /// `std::invalid_argument` for a kind of entity that has no material.
    Ref<Engine::Material> GetMaterial(ControlType controlType, EntityType entityType) const;

private:
    std::vector<MaterialPerControlType> materialPerControlType;
};

/// Gives the renderer beside it the material of a kind of note.
class MaterialSwitcher final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The switchers on its children follow.
    void SwitchMaterialRecursive(EntityType entityType, ControlType controlType);

private:
    void CollectParts();

    Ref<MaterialsDatabase> materialsDatabase;
    std::vector<Ref<MaterialSwitcher>> children;
    Ref<Engine::Renderer> activeRenderer;
    bool hasCollected = false;
};

} // namespace Vornhalt
