/*
 * Switches the component's own object on or off by looking up the streak tier in a table of four
 * flags.
 */
#include "gameplay/ship/ActiveOnPlayerLevels.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(ActiveOnPlayerLevels);

void ActiveOnPlayerLevels::Describe(Engine::Fields& fields) {
    // The names count from 1 but the tiers from 0, so tier 2 reads "ActiveOnLevel3".
    fields("ActiveOnLevel1", activeOnLevel[0]);
    fields("ActiveOnLevel2", activeOnLevel[1]);
    fields("ActiveOnLevel3", activeOnLevel[2]);
    fields("ActiveOnLevel4", activeOnLevel[3]);
}

void ActiveOnPlayerLevels::SetLevel(int tier) {
    if (tier >= 0 && tier < std::ssize(activeOnLevel))
        Owner().SetActive(activeOnLevel[tier]);
}

} // namespace Vornhalt
