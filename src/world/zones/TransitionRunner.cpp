/*
 * Keeps a song's zones in a queue sorted by start time and turns the front one into a set of
 * blends once its time is reached. The late updates then advance the blends and drop each as it
 * ends. A started zone leaves the queue, so going back in time doesn't start it again until
 * `SetZones` refills it.
 */
#include "world/zones/TransitionRunner.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "world/sky/TovraskFog.h"
#include "world/sky/TransitionHub.h"
#include "world/zones/ZoneTransitions.h"

namespace Vornhalt::Tovrask {

ENGINE_REGISTER(TransitionRunner);

void TransitionRunner::Describe(Engine::Fields& fields) {
    fields("transitionHub", transitionHub);
    fields("tovraskSky", tovraskSky);
}

void TransitionRunner::SetZones(std::vector<LevelTimeZone> timeZones) {
    std::ranges::stable_sort(timeZones, {}, &LevelTimeZone::StartTime);
    zoneQueue.assign(timeZones.begin(), timeZones.end());
    transitions.clear();
}

void TransitionRunner::UpdateTime(double time) {
    if (zoneQueue.empty() || time < zoneQueue.front().StartTime)
        return;
    // A copy, as `pop_front` destroys the one in the queue.
    const LevelTimeZone zone = zoneQueue.front();
    zoneQueue.pop_front();
    // After a jump past several zones, each call starts one more and replaces the blends of the
    // one before.
    transitions.clear();
    Start(zone);
}

void TransitionRunner::Start(const LevelTimeZone& zone) {
    const ZoneSetting& look = *zone.zoneSetting;
    const float seconds = zone.transitionDuration;
    if (look.lights)
        transitions.push_back(
            std::make_shared<ZoneLightTransition>(*look.lights, *tovraskSky, *tovraskFog, seconds));
    if (look.ground && transitionHub->GroundMaterial)
        transitions.push_back(
            std::make_shared<ZoneGroundTransition>(*look.ground, *transitionHub->GroundMaterial, seconds));
    // Every zone gets a fog blend, so the fog has to be set before the first one starts.
    transitions.push_back(std::make_shared<ZoneFogTransition>(look.fog, *tovraskFog, seconds));
}

void TransitionRunner::OnLateUpdate() {
    std::erase_if(transitions, [](const std::shared_ptr<ITransition>& transition) {
        const bool hasEnded = transition->Transition();
        if (hasEnded)
            transition->TransitionEnd();
        return hasEnded;
    });
}

} // namespace Vornhalt::Tovrask
