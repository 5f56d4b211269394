/*
 * Lists the templates for the play of a song as named fields, and checks that the pickups among
 * them are complete.
 */
#include "gameplay/pickups/EntityDatabase.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/ScoreDefinition.h"

#include <algorithm>

namespace Vornhalt {

ENGINE_REGISTER(EntityDatabase);

void EntityDatabase::Describe(Engine::Fields& fields) {
    fields("Pickups", Pickups);
    fields("Player", Player);
    fields("PlayerMultiplayer", PlayerMultiplayer);
    fields("PlayerCanvas", PlayerCanvas);
    fields("StartAnimation", StartAnimation);
    fields("StartAnimationFBJ", StartAnimationFBJ);
    fields("ModeGates", ModeGates);
    fields("Score", Score);
    fields("PowerupIcons", PowerupIcons);
}

void EntityDatabase::OnValidation(const OperationResultHandler&) {
    // The loop goes over the types and not over the list, so a gap is reported by the name of its
    // type. Empty entries are skipped, and several templates of one type are accepted. The other
    // fields are not checked here.
    for (const EntityType type : Engine::EnumValues<EntityType>()) {
        const auto isOfType = [type](Ref<Pickup> pickup) { return pickup && pickup->entityType == type; };
        AssertTrue(std::ranges::any_of(Pickups, isOfType), "Missing Pickup type " + Engine::EnumName(type));
    }
}

} // namespace Vornhalt
