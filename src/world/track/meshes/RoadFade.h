#pragma once

#include "engine/render/material/ShaderValues.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"

/// What a road's transition shares with the road shader, and how it is copied with its road.
namespace Vornhalt::RoadFade {

// Where the road begins, and where it begins to fade out, by the distance ahead of the camera.
inline constexpr Engine::PropertyId fadeStartId = "_FadeStart";
inline constexpr Engine::PropertyId fadeStartFarId = "_FadeStartFar";
/// The starts and ends of the holes.
inline constexpr Engine::PropertyId holesArrayId = "_HolesArray";

/// Copies the transition's object under its parent and its road's under the road's, links the new road to
/// the new transition, and switches the originals off.
template <class Transition>
Engine::Ref<Transition> CopyWithRoad(Transition& original, auto Transition::*road) {
    const auto copy = Engine::Instantiate<Transition>(&original, original.Transform().Parent());
    (*copy).*road = Engine::Instantiate(original.*road, (original.*road)->Transform().Parent());
    copy->Owner().SetActive(true);
    ((*copy).*road)->Owner().SetActive(true);
    original.Owner().SetActive(false);
    (original.*road)->Owner().SetActive(false);
    return copy;
}

} // namespace Vornhalt::RoadFade
