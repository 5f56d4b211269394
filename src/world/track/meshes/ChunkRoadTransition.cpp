/*
 * Fades a chunk's road in and out by moving two distances in its material, and passes the shader
 * the open holes. Setup must come first, as it makes the material that the fades write to.
 * StartShowRoad and StartHideRoad set a fade's two ends and its start time; UpdateRoad then moves
 * it on until it is over, and after a hiding fade switches the road's object off.
 */
#include "world/track/meshes/ChunkRoadTransition.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "framework/time/GameTime.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "world/track/meshes/ChunkSplineMesh.h"
#include "world/track/meshes/RoadFade.h"

namespace Vornhalt {

ENGINE_REGISTER(ChunkRoadTransition);

void ChunkRoadTransition::Describe(Engine::Fields& fields) {
    fields("road", road);
    fields("fadeBehindCamera", fadeBehindCamera);
    fields("fadeFar", fadeFar);
    fields("duration", duration);
}

void ChunkRoadTransition::OnValidation(const OperationResultHandler&) {
    if (AssertField(road, "road"))
        AssertField(FindRenderer(), "Renderer");
}

// Inactive objects count too, because a hidden road is switched off and must still be found.
Ref<Engine::Renderer> ChunkRoadTransition::FindRenderer() const {
    return road->Owner().GetComponentInChildren<Engine::Renderer>(Engine::Inactive::Include);
}

void ChunkRoadTransition::Setup(float startDistance) {
    inheritedLength = startDistance;
    isShowingRoad = isHidingRoad = false;
    materialInTransition = FindRenderer()->OwnMaterial();
    materialInTransition->SetName("road instance");
    materialInTransition->SetFloatArray(RoadFade::holesArrayId, Holes{});
    ShowHideInstantly(false);
}

void ChunkRoadTransition::ShowHideInstantly(bool on) {
    road->Owner().SetActive(on);
    isVisible = on;
    if (on)
        SetReach({0, fadeFar});
}

void ChunkRoadTransition::StartShowRoad() {
    // This is already true while the road fades in, so a second call does not restart the fade.
    if (isVisible)
        return;
    road->Owner().SetActive(true);
    // The start stays at 0 and the far end runs from -40 to 80 with the default values, so the
    // road unrolls forwards.
    StartFade(true, {0, fadeBehindCamera}, {0, fadeFar});
}

void ChunkRoadTransition::StartHideRoad() {
    // Both ends go to 160 by default, the start from 0 and the far end from 80. The start catches
    // up, so the road disappears from the camera outwards.
    if (isVisible)
        StartFade(false, {0, fadeFar}, {2 * fadeFar, 2 * fadeFar});
}

void ChunkRoadTransition::StartFade(bool shows, Reach from, Reach to) {
    constexpr double delay = 0.5;
    isVisible = isShowingRoad = shows;
    isHidingRoad = !shows;
    fadeFrom = from;
    fadeTo = to;
    startTime = GameTime::Instance().Time() + delay;
    // Replaces the distances left by an earlier fade at once, without waiting for the next update.
    UpdateAnimation();
}

bool ChunkRoadTransition::UpdateAnimation() {
    // Negative during the delay. With the default duration of 0.75, it reaches 1 at 1.25 seconds
    // after the fade was requested.
    const auto t = static_cast<float>((GameTime::Instance().Time() - startTime) / duration);
    SetReach(
        {Engine::Lerp(fadeFrom.start, fadeTo.start, t), Engine::Lerp(fadeFrom.startFar, fadeTo.startFar, t)});
    return t >= 1;
}

void ChunkRoadTransition::SetReach(Reach reach) {
    materialInTransition->SetFloat(RoadFade::fadeStartId, reach.start);
    materialInTransition->SetFloat(RoadFade::fadeStartFarId, reach.startFar);
}

void ChunkRoadTransition::UpdateRoad(Tovrask::Player& player) {
    if ((isHidingRoad || isShowingRoad) && UpdateAnimation()) {
        if (isHidingRoad)
            ShowHideInstantly(false);
        isHidingRoad = isShowingRoad = false;
    }
    if (materialInTransition && player.placePickups)
        materialInTransition->SetFloatArray(RoadFade::holesArrayId,
                                            WorldToLocalArray(player.placePickups->holesArray));
}

ChunkRoadTransition::Holes ChunkRoadTransition::WorldToLocalArray(std::span<const float> holes) const {
    Holes local{};
    // In a chunk that starts at 100, a hole from 90 to 120 becomes 0 to 20. One that lies wholly
    // behind the start becomes 0 to 0, which is the same as no hole. Values beyond the sixteenth
    // are dropped.
    for (std::size_t i = 0; i < std::min(holes.size(), local.size()); ++i)
        local[i] = std::max(holes[i] - inheritedLength, 0.f);
    return local;
}

Ref<ChunkRoadTransition> ChunkRoadTransition::Copy() {
    return RoadFade::CopyWithRoad(*this, &ChunkRoadTransition::road);
}

} // namespace Vornhalt
