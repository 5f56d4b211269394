/*
 * Blends the sky, the ground's material and the fog from their present values into a zone's. The
 * constructors copy the values at both ends, so `Apply` works from the progress alone and no error
 * builds up over the steps. `Transition` applies the steps before the end; the end values come
 * from `TransitionEnd`, which the caller must run once it gets true.
 */
#include "world/zones/ZoneTransitions.h"

#include "engine/render/material/Material.h"
#include "engine/render/texture/Cubemap.h"
#include "framework/time/GameTime.h"
#include "world/sky/TovraskFog.h"

namespace Vornhalt {

ITransition::ITransition(float seconds, float delay)
    : startTime(GameTime::Instance().Time() + delay), durationGreaterThenZeroIfUsed(seconds) {}

bool ITransition::Transition() {
    const double elapsed = GameTime::Instance().Time() - startTime;
    // Tested before the division below, so a duration of 0 never divides.
    if (durationGreaterThenZeroIfUsed <= 0 || elapsed >= durationGreaterThenZeroIfUsed)
        return true;
    Apply(static_cast<float>(elapsed / durationGreaterThenZeroIfUsed));
    return false;
}

ZoneLightTransition::ZoneLightTransition(const ZoneLight& toZone, TovraskSky& sky, TovraskFog& fog,
                                         float seconds)
    : ITransition(seconds, 0), sky(sky), fog(fog), fromColors(sky.GetColors()), toColors(toZone.GetColors()) {
    // `CubemapA` takes the old `CubemapB` before that is overwritten; with none there, both are
    // the zone's own cubemap.
    fog.CubemapA = fog.CubemapB ? fog.CubemapB : toZone.cubemap;
    fog.CubemapB = toZone.cubemap;
    // Sets `LightCubemapT` back to 0; left at 1 by an earlier blend, it would show the new cubemap
    // at once.
    Apply(0);
}

void ZoneLightTransition::Apply(float progress) {
    SkyColors currentColors;
    std::ranges::transform(fromColors, toColors, currentColors.begin(),
                           [progress](Color from, Color to) { return Engine::Lerp(from, to, progress); });
    sky->SetColors(currentColors);
    fog->LightCubemapT = Engine::Clamp01(progress);
    sky->UpdateCubemapToReflectionProbe(fog->CubemapA, fog->CubemapB, progress);
    fog->ValuesAreUpdates();
}

ZoneGroundTransition::ZoneGroundTransition(const ZoneGround& toZone, Engine::Material& material,
                                           float seconds)
    : ITransition(seconds, 0), material(material), toValues(toZone) {
    fromValues.SetValuesFromMaterial(material);
}

void ZoneGroundTransition::Apply(float progress) {
    ZoneGroundInstance currentValues;
    currentValues.Lerp(fromValues, toValues, progress);
    currentValues.SetValuesToMaterial(*material);
}

// The delay equals the duration: with `seconds` 2 the progress is -1 at construction, 0 after 2
// seconds and 1 after 4.
ZoneFogTransition::ZoneFogTransition(const ZoneFog& toZone, TovraskFog& fog, float seconds)
    : ITransition(seconds, seconds), fog(fog), fromValues(fog.GetValues()), toValues(toZone) {}

void ZoneFogTransition::Apply(float progress) {
    ZoneFog currentValues;
    currentValues.Lerp(fromValues, toValues, progress);
    fog->SetValues(currentValues, progress);
    fog->ValuesAreUpdates();
}

} // namespace Vornhalt
