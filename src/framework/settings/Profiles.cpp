/*
 * Registers the two profile assets with the engine and gives the name under which each field is
 * described.
 */
#include "framework/settings/Profiles.h"

#include "engine/content/Fields.h"

namespace Drevik::Settings {

ENGINE_REGISTER(GameProfile);
ENGINE_REGISTER(PickupProfile);

void GameProfile::Describe(Engine::Fields& fields) {
    fields("isTranslatingCamera", isTranslatingCamera);
    fields("loadTimeForward", loadTimeForward);
    fields("loadTimeBackward", loadTimeBackward);
}

// Not registered, as it is no asset: its entries are described as part of a profile's `types`.
void PoolPickup::Describe(Engine::Fields& fields) {
    fields("sceneObject", sceneObject);
    fields("identity", identity);
}

void PickupProfile::Describe(Engine::Fields& fields) {
    fields("warmUpAmount", warmUpAmount);
    fields("types", types);
}

} // namespace Drevik::Settings
