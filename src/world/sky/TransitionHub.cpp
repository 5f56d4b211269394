/*
 * Sets the brightness of a world's two suns and the rim power of its ground from a table with one
 * row per level. OnValidation fills in a table that is too short, and ApplyLevel sends one row to
 * the sky of the LevelSceneRoot, which has to be set beforehand for the call to do anything.
 */
#include "world/sky/TransitionHub.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "world/level/LevelSceneRoot.h"
#include "world/sky/TovraskSky.h"
#include "world/zones/ZoneGround.h"

namespace Vornhalt {
namespace {

constexpr SkyLightIntensity defaultLevels[] = {
    {0.4f, 0.4f, 3}, {0.3f, 0.3f, 5}, {0.2f, 0.2f, 8}, {0.1f, 0.1f, 10}};
constexpr float leastRimPower = 0.01f;

} // namespace

ENGINE_REGISTER(TransitionHub);

void SkyLightIntensity::Describe(Engine::Fields& fields) {
    fields("Main", Main);
    fields("Fill", Fill);
    fields("groundRimPower", groundRimPower);
}

void SkyLightIntensity::SetRimPowerToMaterial(Engine::Material& material) const {
    // A row left at its initial 0 is sent as 0.01.
    material.SetFloat(ZoneGroundInstance::rimPowerId, std::max(groundRimPower, leastRimPower));
}

void TransitionHub::Describe(Engine::Fields& fields) {
    fields("GroundMaterial", GroundMaterial);
    fields("LevelLight", LevelLight);
}

void TransitionHub::OnValidation(const OperationResultHandler&) {
    AssertTrue(bool(GroundMaterial), "GroundMaterial must be set");
    // Replaced as a whole, not topped up: three authored rows give way to the four defaults, while
    // five are kept.
    if (LevelLight.size() < std::size(defaultLevels))
        LevelLight.assign(std::begin(defaultLevels), std::end(defaultLevels));
}

void TransitionHub::ApplyLevel(int level, bool isInFreeFly) {
    if (!levelSceneRoot)
        return;
    // Leaves the rim power as it is. The suns stay out until a later call outside free flight with
    // a level from the table.
    if (isInFreeFly) {
        levelSceneRoot->sky->SetIntensityToMainAndFill(0, 0);
    } else if (level >= 0 && level < std::ssize(LevelLight)) {
        // With the defaults, level 2 gives both suns 0.2 and the rim 8. A level outside the table,
        // such as -1 or 4, changes nothing.
        const SkyLightIntensity& light = LevelLight[level];
        if (GroundMaterial)
            light.SetRimPowerToMaterial(*GroundMaterial);
        levelSceneRoot->sky->SetIntensityToMainAndFill(light.Main, light.Fill);
    }
}

} // namespace Vornhalt
