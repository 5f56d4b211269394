/*
 * Settles the notes that one player let go by, and serves lookups and marks on the live pickups.
 * CheckPassedPickups picks the late notes by time and hands each to CheckPassedPickup, which
 * either closes a touched one or passes the miss on to the steering and the star set. The level-up
 * mark and the grace period are worked out over the same list, which is in spawn order and may
 * grow while a miss is handled. StrumholdFailed works on the hold records instead.
 */
#include "audio/song/MusicHandler.h"
#include "flow/session/GlobalSettings.h"
#include "framework/time/GameTime.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/BattleHandler.h"

#include <algorithm>

namespace Vornhalt {
namespace {

/// The whole beats that lie at least between now and a note that is given the level-up mark.
constexpr int beatsBeforeLevelUp = 3;

} // namespace

void PlacePickupsOnPath::CheckPassedPickups() {
    if (!IsEnabled())
        return;
    // A note is late only once its OK window has closed too. With a playback time of 10.0, a video
    // latency of 0.05 and a window of 0.1, notes due up to 9.85 are late.
    const double latestPassed = player->PlaybackTimeWithInputLatency() -
                                Tovrask::GlobalSettings::Live().VideoLatency() - player->Timing().OkWindow;
    // By index, since whoever hears of a miss may spawn.
    for (std::size_t index = 0; index < activePickups.size(); ++index) {
        // The reference is to the pickup itself and not to its slot, so it holds when the list
        // grows.
        Pickup& pickup = *activePickups[index];
        if (pickup.hasBeenTimable && !pickup.isScored && pickup.Owner().IsActive() &&
            pickup.pos.time <= latestPassed)
            CheckPassedPickup(pickup);
    }
}

void PlacePickupsOnPath::CheckPassedPickup(Pickup& pickup) {
    BattleHandler& battleHandler = *player->battleHandler;
    const StarPickupData& star = pickup.StarPickupData();
    if (pickup.isPickedUp) {
        // The ship touched it, which the steering does not score.
        pickup.isScored = true;
        // The set is reported as completed only at its last star; an earlier one is just marked as
        // scored.
        if (star.IsLastInSet)
            battleHandler.SucceedStarPickupStreak(star.SetID);
        return;
    }
    // Other kinds skip the scoring but still reach the star set and OnPickupPassed below.
    if (Pickup::IsPickupable(pickup.entityType)) {
        player->steering->OnPickupEffectAndScoringGoodOrBad(pickup, false, 0);
        pickup.MutePickupAudio();
    }
    if (battleHandler.CanPickUpSet(star))
        battleHandler.FailStarPickup(star.SetID);
    pickup.OnPickupPassed();
}

void PlacePickupsOnPath::MakePickupsOptional() {
    const double graceEnd = player->GetGracePeriodUntilTime();
    for (const Ref<Pickup>& pickup : activePickups) {
        if (pickup->pos.time < graceEnd)
            pickup->MakeOptional();
        // This stands outside the time check, so notes after the grace period lose the mark as
        // well.
        if (pickup->isLevelUp)
            pickup->SetIsLevelUp(false);
    }
}

void PlacePickupsOnPath::MakeLevelUpPickup(int level) {
    const double now = player->musicHandler->PlaybackTime();
    const float secondsPerBeat = player->musicHandler->SecondsPerBeat;
    const double nearestBeat = GameTime::RoundTimeToBeat(now, secondsPerBeat);
    // A nearest beat that lies behind costs one more beat, so that at least three remain. At 0.5
    // seconds a beat, 10.1 rounds to 10.0 and gives 10.0 + 4 * 0.5 = 12.0, while 10.3 rounds to
    // 10.5 and gives 10.5 + 3 * 0.5 = 12.0.
    const double limit = nearestBeat + (beatsBeforeLevelUp + (nearestBeat < now)) * secondsPerBeat;

    Ref<Pickup> first;
    for (const Ref<Pickup>& pickup : activePickups)
        if (Pickup::IsPickupable(pickup->pos.type) && pickup->pos.time > limit &&
            (!first || pickup->pos.time < first->pos.time))
            first = pickup;
    // The level is kept only for a note still to be spawned; a live one just gets the mark.
    if (first)
        first->SetIsLevelUp(true);
    else
        MakeNextPickupALevelUpToLevel = level;
}

Ref<Pickup> PlacePickupsOnPath::FindPickupAtTime(double time, std::span<const EntityType> entityTypes) const {
    // Times are compared exactly, so a value that was rounded differently finds nothing.
    for (const Ref<Pickup>& pickup : activePickups)
        if (pickup->Time() == time && std::ranges::count(entityTypes, pickup->entityType) > 0)
            return pickup;
    return nullptr;
}

void PlacePickupsOnPath::StrumholdFailed(double pickupPositionTime, ModeType mode) {
    HoldRecords* holds = HoldsOf(mode);
    if (!holds)
        return;
    const double latency = Tovrask::GlobalSettings::Live().VideoLatency();
    // The records hold times without the video latency, so it is added to each before the exact
    // comparison: with a latency of 0.05, the record at 12.0 is found by 12.05.
    const auto hold =
        std::ranges::find(holds->intact, pickupPositionTime,
                          [latency](const TrackEntity& record) { return record.time + latency; });
    if (hold == holds->intact.end())
        return;
    // Copied before the erase, which ends the iterator's use. A second report of the same hold
    // finds no intact record and changes nothing.
    holds->failed.push_back(*hold);
    holds->intact.erase(hold);
}

void PlacePickupsOnPath::UpdateShowL1() {
    for (const Ref<Pickup>& pickup : activePickups)
        pickup->UpdateShowL1();
}

} // namespace Vornhalt
