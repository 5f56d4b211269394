/*
 * Picks the material that an entity has for a type of controller, and applies it through a tree of
 * objects. The database searches its entries by control type and then chooses by entity type. A
 * MaterialSwitcher asks it for its own renderer and hands the same two types on to the switchers
 * below it.
 */
#include "ui/indicators/MaterialsDatabase.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/pickups/PickupPool.h"

#include <stdexcept>

namespace Vornhalt {

ENGINE_REGISTER(MaterialsDatabase);
ENGINE_REGISTER(MaterialSwitcher);

void MaterialsDatabase::MaterialPerControlType::Describe(Engine::Fields& fields) {
    fields("controlType", controlType);
    fields("materialPickupLeft", materialPickupLeft);
    fields("materialPickupRight", materialPickupRight);
    fields("materialPickupDown", materialPickupDown);
    fields("materialPickupUp", materialPickupUp);
    fields("materialPickupTurn", materialPickupTurn);
    fields("materialFieldLeft", materialFieldLeft);
    fields("materialFieldMiddle", materialFieldMiddle);
    fields("materialFieldRight", materialFieldRight);
}

void MaterialsDatabase::Describe(Engine::Fields& fields) {
    fields("materialPerControlType", materialPerControlType);
}

Ref<Engine::Material> MaterialsDatabase::GetMaterial(ControlType controlType, EntityType entityType) const {
    // Comes before the search, as both the search and its error text use controlType.
    PickupPool::FilterControlType(controlType);
    const auto entry =
        std::ranges::find_if(materialPerControlType, [&](const MaterialPerControlType& candidate) {
            // One shared flag is enough, so a single entry can serve several types. The first
            // match wins, which makes the order of the entries matter if their flags overlap.
            return Engine::HasAnyFlag(candidate.controlType, controlType);
        });
    if (entry == materialPerControlType.end())
        throw std::out_of_range(
            Engine::Format("Trying to get Control Type-specific materials for '{0}', but no matching "
                           "entry is found. Add one to the MaterialsDatabase asset.",
                           controlType));

    // Eleven entity types share eight materials: air pickups use the left one, both turns use one,
    // and the far right field uses that of the right field.
    switch (entityType) {
    case EntityType::PickupLeft:
    case EntityType::PickupAir:
        return entry->materialPickupLeft;
    case EntityType::PickupRight:
        return entry->materialPickupRight;
    case EntityType::PickupDown:
        return entry->materialPickupDown;
    case EntityType::PickupUp:
        return entry->materialPickupUp;
    case EntityType::PickupTurnLeft:
    case EntityType::PickupTurnRight:
        return entry->materialPickupTurn;
    case EntityType::FieldLeft:
        return entry->materialFieldLeft;
    case EntityType::FieldMiddle:
        return entry->materialFieldMiddle;
    case EntityType::FieldRight:
    case EntityType::FieldFarRight:
        return entry->materialFieldRight;
    default:
        // A new entity type needs a case above before a switcher can be given it.
        throw std::invalid_argument(
            Engine::Format("Currently only supporting Control Type-specific materials for face "
                           "button pickups and turn pickups. {0}",
                           entityType));
    }
}

void MaterialSwitcher::Describe(Engine::Fields& fields) {
    fields("materialsDatabase", materialsDatabase);
}

void MaterialSwitcher::SwitchMaterialRecursive(EntityType entityType, ControlType controlType) {
    // Not at its start: a pooled effect is switched before it has ever been active.
    if (!std::exchange(hasCollected, true))
        CollectParts();
    // GetMaterial throws for types it has no material for, and does so before this renderer or the
    // children below are changed.
    activeRenderer->SetSharedMaterial(materialsDatabase->GetMaterial(controlType, entityType));
    for (const Ref<MaterialSwitcher>& child : children)
        child->SwitchMaterialRecursive(entityType, controlType);
}

void MaterialSwitcher::CollectParts() {
    // The renderer has to be on this same object, since it is used without a check.
    activeRenderer = Owner().GetComponent<Engine::Renderer>();
    // Looks at direct children only, as each switcher collects its own. A child without one ends
    // its branch, so switchers further down there are not reached. Children added after the first
    // switch are not picked up either.
    for (const Ref<Engine::Transform>& child : Transform().Children())
        if (const auto switcher = child->Owner().GetComponent<MaterialSwitcher>())
            children.push_back(switcher);
}

} // namespace Vornhalt
