/*
 * Turns the streak tier, the boost value and the free flight tier into sets of objects that are
 * switched on or off. `Prepare` sets the starting look once, and each setter then stores its value
 * and updates its own set. Streak tiers depend on `isVisible` and free flight tiers on
 * `isFreefly`, so a value set while its flag is off is remembered but not shown.
 */
#include "gameplay/ship/ShipPickupStreakSettings.h"

#include "engine/content/Fields.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "world/trails/LineTrails.h"
#include "world/trails/TrailRendererValueChanger.h"

namespace Vornhalt {
namespace {

// The effect may be missing, as its lookup at validation reports no error.
void Show(Ref<Engine::Transform> effect, bool isShown) {
    if (effect)
        effect->Owner().SetActive(isShown);
}

} // namespace

ENGINE_REGISTER(ShipPickupStreakSettings);

void ShipPickupStreakSettings::Describe(Engine::Fields& fields) {
    fields("PickupStreakTier1", pickupStreakTiers[0]);
    fields("PickupStreakTier2", pickupStreakTiers[1]);
    fields("PickupStreakTier3", pickupStreakTiers[2]);
    fields("PickupStreakTier4", pickupStreakTiers[3]);
    fields("FreeFlyTier1", freeFlyTiers[0]);
    fields("FreeFlyTier2", freeFlyTiers[1]);
    fields("FreeFlyTier3", freeFlyTiers[2]);
    fields("FreeFlyTier4", freeFlyTiers[3]);
    fields("BoostLevel1", BoostLevel1);
    fields("BoostLevel2", BoostLevel2);
    fields("BoostLevel3", BoostLevel3);
    fields("FreeflyTrails", FreeflyTrails);
}

void ShipPickupStreakSettings::OnValidation(const OperationResultHandler& /*handler*/) {
    LevelUp = FindTransformWithoutResultHandling("*/LevelUp");
    LevelUpAnticipation = FindTransformWithoutResultHandling("*/LevelUpAnticipation");
}

void ShipPickupStreakSettings::Prepare() {
    // Runs once, whether called from outside or by `OnStart`.
    if (std::exchange(isPrepared, true))
        return;
    // Shows the tier that is stored by now, so one set before this call is not lost. A boost value
    // set earlier is overwritten with 0 by the next line.
    SetIsVisible(true);
    BoostValueChanged(0, false);
    // Objects with a trail renderer also get a value changer, which `ShowFreeflyTrails` uses to
    // fade them. Before this loop has run, that method just records its flag.
    for (const Ref<Engine::SceneObject>& object : FreeflyTrails)
        if (object && object->GetComponent<Engine::TrailRenderer>())
            freeFlySteeringTrails.push_back(object->GetOrAddComponent<TrailRendererValueChanger>());
    SetActiveOnSceneObjects(FreeflyTrails, true);
    RemoveFreeFlyTrails();
}

void ShipPickupStreakSettings::SetCurrentPlayerLevel(int tier, bool hasIncremented) {
    currentPlayerLevel = tier;
    // Everything goes off before the tier goes on, so an object listed under several tiers ends up
    // on. A tier outside 0 to 3 leaves all of them off.
    HidePlayerLevelObjects();
    if (isVisible && tier >= 0 && tier < tierCount)
        SetActiveOnSceneObjects(pickupStreakTiers[tier], true);
    // Independent of `isVisible`, so the level-up effect also appears while the tier decorations
    // are hidden.
    if (hasIncremented)
        OnLevelUp();
}

void ShipPickupStreakSettings::SetIsVisible(bool visible) {
    isVisible = visible;
    // Passes false so that showing the decorations again does not replay the level-up effect.
    SetCurrentPlayerLevel(currentPlayerLevel, false);
}

void ShipPickupStreakSettings::HidePlayerLevelObjects() {
    for (const Decorations& decorations : pickupStreakTiers)
        SetActiveOnSceneObjects(decorations, false);
}

void ShipPickupStreakSettings::OnLevelUp() {
    // The anticipation gives way to the level-up itself, so the caller need not end it first.
    OnLevelUpAnticipationEnded();
    Show(LevelUp, true);
}

void ShipPickupStreakSettings::OnLevelUpAnticipation() {
    Show(LevelUpAnticipation, true);
}

void ShipPickupStreakSettings::OnLevelUpAnticipationEnded() {
    Show(LevelUpAnticipation, false);
}

// A draining meter calls this in every update, so what stays on is not restarted.
void ShipPickupStreakSettings::BoostValueChanged(float newValue, bool boostReady) {
    // Stored before the early return below, so the getters stay exact between two steps of the
    // decorations.
    currentBoostLevel = newValue;
    currentBoostReady = boostReady;
    // A value of 0.3 gives 1.2 and so step 1. A full meter gives 4, which the clamp brings down to
    // 3.
    const int quarters = std::clamp(Engine::ToInt(newValue * 4), 0, 3);
    if (quarters == std::exchange(shownBoostQuarters, quarters))
        return;

    for (const Decorations* decorations : {&BoostLevel1, &BoostLevel2, &BoostLevel3})
        SetActiveOnSceneObjects(*decorations, false);
    if (quarters == 1)
        SetActiveOnSceneObjects(BoostLevel1, true);
    if (quarters == 2)
        SetActiveOnSceneObjects(BoostLevel2, true);
    if (quarters >= 2)
        SetActiveOnSceneObjects(BoostLevel3, true);
}

void ShipPickupStreakSettings::IsInFreeFly(bool isInFreeFly) {
    isFreefly = isInFreeFly;
    // Leaving passes -1, which also replaces the stored tier. The next flight therefore starts
    // without decorations unless a tier has been set in between.
    SetFreeflyTier(isFreefly ? freeflyTier : -1);
}

void ShipPickupStreakSettings::SetFreeflyTier(int tier) {
    freeflyTier = tier;
    for (int other = 0; other < tierCount; ++other)
        if (other != tier)
            SetActiveOnSceneObjectsOrFadeInOut(freeFlyTiers[other], false);
    if (isFreefly && tier >= 0 && tier < tierCount)
        SetActiveOnSceneObjectsOrFadeInOut(freeFlyTiers[tier], true);
}

void ShipPickupStreakSettings::ShowFreeflyTrails(bool show) {
    constexpr float fadeSeconds = 0.5f;
    isShowingFreeflyTrails = show;
    for (const Ref<TrailRendererValueChanger>& trail : freeFlySteeringTrails)
        trail->Show(show, fadeSeconds);
}

void ShipPickupStreakSettings::RemoveFreeFlyTrails() {
    // Works on the tier decorations and at once, without a fade. The steering trails in
    // `FreeflyTrails` stay active.
    for (const Decorations& decorations : freeFlyTiers)
        SetActiveOnSceneObjects(decorations, false);
}

void ShipPickupStreakSettings::SetActiveOnSceneObjects(const Decorations& objects, bool active) {
    for (const Ref<Engine::SceneObject>& object : objects)
        if (object)
            object->SetActive(active);
}

void ShipPickupStreakSettings::SetActiveOnSceneObjectsOrFadeInOut(const Decorations& objects, bool active) {
    for (const Ref<Engine::SceneObject>& object : objects) {
        if (!object)
            continue;
        // Line trails are faded and their object is left active here, since deactivating it would
        // cut the fade short.
        if (const Ref<LineTrails> trail = object->GetComponent<LineTrails>())
            trail->Fade(active);
        else
            object->SetActive(active);
    }
}

} // namespace Vornhalt
