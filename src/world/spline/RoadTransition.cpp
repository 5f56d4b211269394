/*
 * Fades a player's road in and out by moving two distances in its material. Setup has to come
 * first, as it picks the material and hides the road. StartShowRoad and StartHideRoad store the
 * start and end values through StartFade, and OnUpdate advances them through UpdateAnimation until
 * the end is reached. isVisible holds the state aimed for: it changes when a fade starts, while
 * the road's object stays active until a hide has finished.
 */
#include "world/spline/RoadTransition.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "framework/time/GameTime.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "world/spline/SplineMesh.h"
#include "world/track/meshes/RoadFade.h"

namespace Vornhalt {

ENGINE_REGISTER(RoadTransition);

void RoadTransition::Describe(Engine::Fields& fields) {
    fields("road", road);
    fields("fadeBehindCamera", fadeBehindCamera);
    fields("fadeFar", fadeFar);
    fields("duration", duration);
}

void RoadTransition::OnValidation(const OperationResultHandler&) {
    // FindRenderer dereferences road, so it is called only after road has passed its own check.
    if (AssertField(road, "road"))
        AssertField(FindRenderer(), "MeshRenderer");
}

// Inactive objects are searched too, since the road's object is switched off while it is hidden.
Ref<Engine::Renderer> RoadTransition::FindRenderer() const {
    return road->Owner().GetComponentInChildren<Engine::MeshRenderer>(Engine::Inactive::Include);
}

void RoadTransition::Setup(Ref<Tovrask::Player> newPlayer) {
    player = newPlayer;
    isShowingRoad = isHidingRoad = false;
    const Ref<Engine::Renderer> renderer = FindRenderer();
    if (!renderer) {
        Engine::Log::Error("RoadTransition {} has no MeshRenderer under its road", Name());
        return;
    }
    materialInTransition = renderer->SharedMaterial();
    // The player with index 0 uses the shared material itself. Others get a copy, which goes onto
    // the combined meshes, so that their fades and holes do not alter the shared one.
    if (player->Index() != 0) {
        materialInTransition = materialInTransition->Copy(*this);
        for (const Ref<Engine::Transform>& combined : road->combinedMeshes)
            if (const auto combinedRenderer = combined->Owner().GetComponent<Engine::MeshRenderer>())
                combinedRenderer->SetSharedMaterial(materialInTransition);
    }
    ShowHideInstantly(false);
}

void RoadTransition::ShowHideInstantly(bool on) {
    Engine::Log::Info("ShowHideInstantly Road {}", on ? "True" : "False");
    road->Owner().SetActive(on);
    isVisible = on;
    // These are the values at which a fade-in ends, so the road looks the same whichever way it
    // was shown.
    if (on && materialInTransition) {
        materialInTransition->SetFloat(RoadFade::fadeStartFarId, fadeFar);
        materialInTransition->SetFloat(RoadFade::fadeStartId, 0);
    }
}

void RoadTransition::StartHideRoad() {
    if (!isVisible)
        return;
    isVisible = false;
    // With a fadeFar of 100, the first value runs from 100 to 200 and the second from 0 to 200.
    // Halfway they are 150 and 100, and at the end they meet.
    StartFade(fadeFar, 2 * fadeFar, 0, 2 * fadeFar);
    isHidingRoad = true;
    isShowingRoad = false;
    // Writes the first values at once, so the road is not drawn with those of an earlier fade.
    UpdateAnimation();
}

void RoadTransition::StartShowRoad() {
    if (isVisible)
        return;
    isVisible = true;
    road->Owner().SetActive(true);
    // Starts from fadeBehindCamera even if it interrupts a hide. Clearing isHidingRoad below keeps
    // that hide from switching the road off later.
    StartFade(fadeBehindCamera, fadeFar, 0, 0);
    isShowingRoad = true;
    isHidingRoad = false;
    UpdateAnimation();
}

void RoadTransition::StartFade(float aStart, float aEnd, float bStart, float bEnd) {
    valueAstart = aStart;
    valueAend = aEnd;
    valueBstart = bStart;
    valueBend = bEnd;
    startTime = GameTime::Instance().Time() + fadeDelay;
}

bool RoadTransition::UpdateAnimation() {
    // During the delay the quotient is negative and p stays 0. With a duration of 2, p is 0.5 one
    // second after startTime. Clamping gives exactly 1 at the end, which makes the comparison
    // below reliable.
    const float p = Engine::Clamp01(static_cast<float>((GameTime::Instance().Time() - startTime) / duration));
    if (materialInTransition) {
        materialInTransition->SetFloat(RoadFade::fadeStartFarId, Engine::Lerp(valueAstart, valueAend, p));
        materialInTransition->SetFloat(RoadFade::fadeStartId, Engine::Lerp(valueBstart, valueBend, p));
    }
    return p == 1;
}

void RoadTransition::OnUpdate() {
    if (isHidingRoad && UpdateAnimation()) {
        ShowHideInstantly(false);
        isHidingRoad = false;
    }
    if (isShowingRoad && UpdateAnimation())
        isShowingRoad = false;
    // Independent of the fades, so the holes stay current while the road is simply visible.
    if (materialInTransition && player && player->placePickups)
        materialInTransition->SetFloatArray(RoadFade::holesArrayId, player->placePickups->holesArray);
}

Ref<RoadTransition> RoadTransition::Copy() {
    return RoadFade::CopyWithRoad(*this, &RoadTransition::road);
}

} // namespace Vornhalt
