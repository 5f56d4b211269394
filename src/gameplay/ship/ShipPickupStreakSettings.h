#pragma once

#include "framework/validation/PVBehaviour.h"

#include <array>

namespace Vornhalt {

class TrailRendererValueChanger;

/// Switches the decorations of a ship, or of a camera, that show the streak tier, the boost meter and the run
/// of hits in free flight. Tiers count from 0.
class ShipPickupStreakSettings final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Puts on the first look, unless it has that already. It does so by itself when it starts.
    void Prepare();

    int CurrentPlayerLevel() const { return currentPlayerLevel; }
    void SetCurrentPlayerLevel(int tier, bool hasIncremented);
    /// Whether the tier's decorations are shown.
    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool visible);
    /// Until the tier is next set.
    void HidePlayerLevelObjects();

    void OnLevelUp();
    void OnLevelUpAnticipation();
    void OnLevelUpAnticipationEnded();

    /// The meter, from 0 to 1.
    float CurrentBoostLevel() const { return currentBoostLevel; }
    bool CurrentBoostReady() const { return currentBoostReady; }
    void BoostValueChanged(float newValue, bool boostReady);

    void IsInFreeFly(bool isInFreeFly);
    /// Shown only in free flight; -1 is none.
    void SetFreeflyTier(int tier);
    /// The trails of steering, which fade in and out.
    bool IsShowingFreeflyTrails() const { return isShowingFreeflyTrails; }
    void ShowFreeflyTrails(bool show);

private:
    using Decorations = std::vector<Ref<Engine::SceneObject>>;
    static constexpr int tierCount = 4;

    static void SetActiveOnSceneObjects(const Decorations& objects, bool active);
    static void SetActiveOnSceneObjectsOrFadeInOut(const Decorations& objects, bool active);

    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override { Prepare(); }
    void RemoveFreeFlyTrails();

    std::array<Decorations, tierCount> pickupStreakTiers;
    std::array<Decorations, tierCount> freeFlyTiers;
    Decorations BoostLevel1;
    Decorations BoostLevel2;
    Decorations BoostLevel3;
    Decorations FreeflyTrails;

    Ref<Engine::Transform> LevelUp;
    Ref<Engine::Transform> LevelUpAnticipation;
    std::vector<Ref<TrailRendererValueChanger>> freeFlySteeringTrails;

    int currentPlayerLevel = 0;
    float currentBoostLevel = 0;
    /// What the boost decorations show; -1 before they have been set.
    int shownBoostQuarters = -1;
    int freeflyTier = 0;
    bool currentBoostReady = false;
    bool isVisible = false;
    bool isShowingFreeflyTrails = false;
    bool isFreefly = false;
    bool isPrepared = false;
};

} // namespace Vornhalt
