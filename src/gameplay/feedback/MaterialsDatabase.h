#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "gameplay/chart/EntityType.h"
#include "input/ControlType.h"

#include <vector>

namespace Engine {
class Material;
}

namespace Vornhalt {

/// The material of each coloured kind of pickup, by what the game is played with.
class MaterialsDatabase final : public Engine::Asset {
public:
    struct MaterialPerControlType {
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

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    /// Like the pickups, it gives the touch look for every control type. Throws when there is no entry for
    /// that, or the kind has no colour.
    Ref<Engine::Material> GetMaterial(ControlType controlType, EntityType entityType) const;

private:
    std::vector<MaterialPerControlType> materialPerControlType;
};

/// Gives the renderer beside it a pickup's material.
class MaterialSwitcher final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Goes on to the switchers on its active children.
    void SwitchMaterialRecursive(EntityType entityType, ControlType controlType);

private:
    Ref<MaterialsDatabase> materialsDatabase;
};

} // namespace Vornhalt
