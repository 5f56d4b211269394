/*
 * Keeps one player's boost meter, the star sets that player has failed and the place among all
 * players. Finished star sets fill the meter; a button or a shake starts the boost, which then
 * drains it until it is empty. BoostStateChanged announces both the start and the end. Until Setup
 * has run, updates, star sets and subscriptions are ignored.
 */
#include "gameplay/scoring/BattleHandler.h"

#include "audio/song/MusicHandler.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "framework/time/GameTime.h"
#include "gameplay/chart/StarPickupData.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/PlayerScore.h"
#include "gameplay/ship/PlayerColors.h"
#include "gameplay/ship/ShipMount.h"
#include "input/RemapInputHelper.h"

namespace Vornhalt {

ENGINE_REGISTER(BattleHandler);

namespace {

// Four sets fill the meter, and each gives 0.25 / 0.05 = 5 seconds of boost.
constexpr float boostPerStarSet = 0.25f;
constexpr float boostDrainPerSecond = 0.05f;
constexpr float shakeThreshold = 3;

} // namespace

void BattleHandler::Setup(Tovrask::Player& owner, std::vector<Ref<Tovrask::Player>>& allPlayers,
                          bool isMultiplayer, Ref<EntityDatabase> /*entityDatabase*/) {
    player = owner;
    playerHUD = owner.playerHUD;
    IsMultiplayer = isMultiplayer;
    // This reorders the caller's list as well.
    std::ranges::sort(allPlayers, {}, [](const Ref<Tovrask::Player>& each) { return each->Index(); });
    allPlayersInOrder = allPlayers;

    if (isMultiplayer)
        for (const Ref<SetPlayerColor>& piece :
             owner.shipMount->Owner().GetComponentsInChildren<SetPlayerColor>(Engine::Inactive::Include))
            piece->SetColor(owner.playerSetting->PlayerColor());

    Reset();
    // Removing first keeps a repeated Setup from subscribing twice.
    BoostStateChanged.Remove(this, &BattleHandler::OnSetBoostActive);
    BoostStateChanged.Add(this, &BattleHandler::OnSetBoostActive);
    IsSetup = true;
}

void BattleHandler::Reset() {
    IsBoostActive = false;
    SetBoost(0);
    inventory.clear();
    failedPickupSets.clear();
    // Callbacks still waiting are dropped without being called.
    pickupFailDelegates.clear();
    if (playerHUD)
        playerHUD->ResetHud();
}

void BattleHandler::Dispose() {
    // The ship is being taken apart, so it is not told that the meter is empty.
    boost = 0;
    // With boost already 0, SetBoost sees no change and BoostValueChanged is not raised.
    Reset();
    BoostStateChanged.Remove(this, &BattleHandler::OnSetBoostActive);
}

void BattleHandler::OnUpdate() {
    if (IsSetup && !player->gameSession->isPauseState)
        UpdateBoost();
}

void BattleHandler::UpdateBoost() {
    if (IsBoostActive) {
        SetBoost(boost - boostDrainPerSecond * GameTime::Instance().DeltaUpdate());
        // The exact comparison works because SetBoost clamps the value to 0.
        if (boost == 0)
            BoostStateChanged(false);
    } else if (IsBoostAvailable() && IsBoostAskedFor()) {
        // Uses up the shake, so that it does not count towards another boost.
        RemapInputHelper::ResetShakeValue();
        BoostStateChanged(true);
    }
}

bool BattleHandler::IsBoostAskedFor() const {
    const Engine::InputPlayer& input = player->RemapPlayer();
    const bool isShaken = Tovrask::GlobalSettings::Live().shakeToBoost &&
                          RemapInputHelper::IsLastUsedControllerSupportingShakeToBoost(input) &&
                          RemapInputHelper::GetShakeValue(input) > shakeThreshold;
    return isShaken || input.Action(RemapConsts::Action::Gameplay_Boost).down;
}

void BattleHandler::SetBoost(float value) {
    const float oldValue = std::exchange(boost, Engine::Clamp01(value));
    // Compared after clamping, so adding to a full meter raises nothing.
    if (boost != oldValue)
        BoostValueChanged(oldValue, boost);
}

void BattleHandler::ForceStopBoost() {
    // The flag falls before the event is raised, and a second call finds it down and does nothing.
    if (std::exchange(IsBoostActive, false))
        BoostStateChanged(false);
}

bool BattleHandler::CanPickUpSet(const StarPickupData& data) const {
    return data.IsActivePowerup() && !HasFailedPickupSet(data.SetID);
}

void BattleHandler::SucceedStarPickupStreak(int starSet) {
    if (IsSetup && !HasFailedPickupSet(starSet))
        SetBoost(boost + boostPerStarSet);
}

void BattleHandler::FailStarPickup(int starSet) {
    if (!IsSetup)
        return;
    // Marked before the callbacks run, so they already find the set failed.
    failedPickupSets.insert(starSet);
    // A callback may subscribe another.
    while (const auto entry = pickupFailDelegates.extract(starSet))
        for (const Action& callback : entry.mapped())
            callback();
}

void BattleHandler::SubscribeToStarSetFailEvent(int id, Action onEventCallback) {
    // Neither an id of 0 nor an empty callback is stored; the loop in FailStarPickup calls what it
    // finds without a check.
    if (IsSetup && id != 0 && onEventCallback)
        pickupFailDelegates[id].push_back(std::move(onEventCallback));
}

int BattleHandler::Place() const {
    if (!player)
        return 0;
    const float own = player->PlayerScore().Percent();
    // Counts the players strictly ahead, so equals share a place: percentages of 90, 90 and 80
    // give 0, 0 and 2.
    return std::ranges::count_if(allPlayersInOrder, [own](const Ref<Tovrask::Player>& other) {
        return other && other->PlayerScore().Percent() > own;
    });
}

void BattleHandler::OnLateUpdate() {
    if (!IsSetup || !IsMultiplayer || !player->musicHandler || !player->musicHandler->IsMusicPlaying())
        return;
    const int place = Place();
    // Players who are level can all be at place 0, so the lead also needs at least one good event.
    const bool isInLead = place == 0 && player->PlayerScore().TotalGoodEvents > 0;
    if (playerHUD)
        playerHUD->UpdateBattleModePlace(isInLead, place, *player);
    player->shipMount->ShowIsInLead(isInLead);
}

} // namespace Vornhalt
