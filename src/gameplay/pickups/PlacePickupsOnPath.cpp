/*
 * Keeps one player's notes, gates and holes in step with the song. `Spawn` takes a pickup from the
 * pool, parks it out of sight and adds it to `activePickups`; from then on `ManualUpdate` recycles
 * it when its time is past, lists it while it can still be timed, and moves it. Gates and holes
 * are kept as times and turned into objects or path distances as they come near. `Setup` has to
 * run before the updates, and `Cleanup` empties the lists and returns the objects to their pools.
 */
#include "gameplay/pickups/PlacePickupsOnPath.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "flow/session/GlobalSettings.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/time/GameTime.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/pickups/EntityDatabase.h"
#include "gameplay/pickups/PickupJob.h"
#include "gameplay/pickups/PickupPool.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/BattleHandler.h"
#include "gameplay/scoring/PlayerScore.h"
#include "gameplay/spawning/SpawnMode.h"
#include "gameplay/spawning/TimedModes.h"
#include "world/level/LayerUtil.h"
#include "world/level/LevelSceneRoot.h"
#include "world/walker/Walker.h"

#include <ranges>

namespace Vornhalt {
namespace {

// In seconds: how early a gate gets its object, how early the road hears of a hole, and how long it keeps
// one.
constexpr double gateLead = 8;
constexpr double holeLead = 20;
constexpr double holeLinger = 2;

struct PlacementSwitches {
    bool useJobs = false;
};

} // namespace

ENGINE_REGISTER(PlacePickupsOnPath);

PlacePickupsOnPath::PlacePickupsOnPath() = default;
PlacePickupsOnPath::~PlacePickupsOnPath() = default;

// Returns a reference, so a caller can flip the switch as well as read it.
bool& PlacePickupsOnPath::UseJobs() {
    return Engine::Global<PlacementSwitches>().useJobs;
}

void PlacePickupsOnPath::Describe(Engine::Fields& fields) {
    fields("VerticalOffset", VerticalOffset);
    fields("DefinedSpeed", DefinedSpeed);
    fields("MatchWalkerSpeed", MatchWalkerSpeed);
}

void PlacePickupsOnPath::Setup(std::shared_ptr<PickupPool> pickupPool, Ref<Tovrask::Player> owner,
                               const EntityDatabase& database) {
    job.reset();
    pool = std::move(pickupPool);
    player = owner;
    closestTimablePickups.clear();
    roadNormal = owner->levelSceneRoot->roadNormal;
    // A player that is set up for another song keeps the gates that it has.
    if (gatePool.variants != database.ModeGates) {
        gatePool.variants = database.ModeGates;
        gatePool.Setup(owner->levelSceneRoot->Transform());
        gatePool.WarmupAll(1);
    }
}

void PlacePickupsOnPath::Cleanup() {
    if (pool)
        pool->ReturnAllToPool();
    gatePool.ReturnAllToPool();
    activePickups.clear();
    closestTimablePickups.clear();
    gates.clear();
    holes.Clear();
    holesArray.fill(0);
    strumHolds = {};
    strumBounceHolds = {};
    // A negative value means that no level-up is pending.
    MakeNextPickupALevelUpToLevel = -1;
    SetEnabled(true);
}

float PlacePickupsOnPath::Speed() const {
    return MatchWalkerSpeed ? player->walker->Speed() : DefinedSpeed;
}

float PlacePickupsOnPath::SpeedAt(double songTime) const {
    // Before the first timed mode starts, the speed comes from the score tier's current level
    // instead of the walker or `DefinedSpeed`.
    const bool isLeadIn = songTime < player->timedModes->starttime;
    return isLeadIn ? player->PlayerScore().ScoreTier.CurrentLevelDefinition().Speed : Speed();
}

float PlacePickupsOnPath::TimeToZ(float speed, double currentTime, double pickupTime) const {
    // The times are subtracted as doubles and only the small difference becomes a float, which
    // keeps precision late in a song. With a walker at 50, an offset of 1, speed 10, a latency of
    // 0.1 and a pickup 2 seconds ahead, the result is 72.
    const double secondsAhead = pickupTime - currentTime + Tovrask::GlobalSettings::Live().VideoLatency();
    const Walker& walker = *player->walker;
    return walker.PosInSplineZ() + (static_cast<float>(secondsAhead) * speed + walker.pickupDistanceOffset);
}

int PlacePickupsOnPath::EntityLayer() const {
    return LayerUtil::EntityLayer(player->Index());
}

Ref<Pickup> PlacePickupsOnPath::Spawn(const TrackEntity& entity) {
    const Ref<Pickup> pickup = TakeFromPool(entity);
    // Leaves before any record is made, so a failed spawn adds no hold and uses up no pending
    // level-up.
    if (!pickup)
        return nullptr;
    if (HoldRecords* holds = HoldsOf(entity.modeType); holds && entity.type == EntityType::PickupStrumHold)
        holds->intact.push_back(entity);
    // Keeps a reused pickup from showing at its old place until `UpdatePosition` moves it.
    pickup->Transform().SetPosition(OffGrid);
    activePickups.push_back(pickup);

    // The pending level-up goes to the first pickup that can be picked up; other kinds pass by and
    // leave it pending.
    const bool isLevelUp = MakeNextPickupALevelUpToLevel >= 0 && Pickup::IsPickupable(entity.type);
    if (isLevelUp)
        MakeNextPickupALevelUpToLevel = -1;
    pickup->SetIsLevelUp(isLevelUp);
    pickup->Assign(entity, *player);
    pickup->SetLayerToPickup(EntityLayer());
    ShowStarSet(*pickup);
    return pickup;
}

Ref<Pickup> PlacePickupsOnPath::TakeFromPool(const TrackEntity& entity) {
    using enum EntityType;
    // Strum kinds and beatlines look different by section, so the mode takes part in the choice.
    // Lane and field notes go by kind alone, and the rest pick a variant with the entity's own
    // `random`. The `Touch` argument only selects the overload, as the pool prefers touch variants
    // whatever it is given.
    switch (entity.type) {
    case PickupStrum:
    case PickupStrumHold:
    case PickupStrumHoldFiller:
    case PickupStrumEnd:
    case Beatline:
        return pool->GetOrCreatePickup(entity.type, entity.modeType, ControlType::Touch);
    case PickupLeft:
    case PickupRight:
    case PickupDown:
    case PickupUp:
    case FieldLeft:
    case FieldMiddle:
    case FieldRight:
        return pool->GetOrCreatePickup(entity.type, ControlType::Touch);
    default:
        return pool->GetOrCreatePickup(entity.type, entity.random);
    }
}

void PlacePickupsOnPath::ShowStarSet(Pickup& pickup) {
    BattleHandler& battleHandler = *player->battleHandler;
    const bool isStar = battleHandler.CanPickUpSet(pickup.StarPickupData());
    // Called for both outcomes, since a reused pickup may still show a star from its last use.
    pickup.ShowStarPickup(isStar);
    if (!isStar)
        return;
    // By the time the set fails, the pool may have made the pickup another note.
    const auto onFailed = [&pickup, spawnNumber = pickup.SpawnNumber()] {
        if (pickup.SpawnNumber() == spawnNumber)
            pickup.OnStarPickupFailed();
    };
    battleHandler.SubscribeToStarSetFailEvent(pickup.StarPickupData().SetID, {&pickup, onFailed});
}

PlacePickupsOnPath::HoldRecords* PlacePickupsOnPath::HoldsOf(ModeType mode) {
    if (mode == ModeType::List)
        return &strumHolds;
    // Other modes keep no hold records, so callers have to check for null.
    return mode == ModeType::Bounce ? &strumBounceHolds : nullptr;
}

void PlacePickupsOnPath::CreateGate(GateType gateType, double localTime, const ModeSet& modeSet) {
    // A set without `Spawn` gets an offset of 0, and its gate goes as soon as its time has passed.
    const double removalOffset =
        modeSet.Spawn ? modeSet.Spawn->generator->spawnSettings->removalOffsetGate : 0;
    gates.emplace_back(gateType).pos = {.scaleX = 1, .time = localTime, .removalOffset = removalOffset};
}

void PlacePickupsOnPath::ManualUpdate() {
    if (!player || !GameTime::Instance().isRunning)
        return;
    // Time and speed are read once, so that notes, gates and holes agree within a frame. Recycling
    // comes before moving, so a pickup that has just been returned to the pool is not moved.
    const double now = player->musicHandler->PlaybackTime();
    const float speed = SpeedAt(now);
    CheckPassedPickups();
    RecycleAndCollect(now);
    MovePickups(speed, now);
    UpdateGates(speed, now);
    UpdateHoles(speed, now);
}

void PlacePickupsOnPath::RecycleAndCollect(double now) {
    // The predicate also returns the pickup to the pool, which works because `erase_if` calls it
    // exactly once for each element. A note at 10 with a removal offset of 2 goes once the time is
    // past 12.
    std::erase_if(activePickups, [&](Ref<Pickup> pickup) {
        const bool isOver = !pickup->Owner().IsActive() || pickup->pos.time < now - pickup->pos.removalOffset;
        if (isOver)
            pool->ReturnToPool(pickup);
        return isOver;
    });

    closestTimablePickups.clear();
    // Notes stay timable for half a beat after they are due: at 0.5 seconds a beat, up to 0.25
    // seconds late. `hasBeenTimable` remains set after a note drops off the list.
    const double halfABeatAgo = now - player->musicHandler->SecondsPerBeat / 2;
    for (const Ref<Pickup>& pickup : activePickups)
        if (pickup->pos.time >= halfABeatAgo) {
            pickup->hasBeenTimable = true;
            closestTimablePickups.push_back(pickup);
        }
}

void PlacePickupsOnPath::MovePickups(float speed, double now) {
    if (UseJobs()) {
        Engine::Log::Info("Do jobs!");
        return;
    }
    job.reset();
    const int lane = player->steering->GetCurrentLane(player->steering->modeType);
    for (const Ref<Pickup>& pickup : activePickups | std::views::reverse)
        pickup->UpdatePosition(*player, VerticalOffset, now, speed, lane);
}

void PlacePickupsOnPath::CompleteManualUpdate() {
    if (UseJobs() && job && player)
        job->Complete(*player);
}

void PlacePickupsOnPath::UpdateGates(float speed, double now) {
    // Removal comes before the loop below, so an object freed here can serve a new gate in the
    // same frame. A gate that never got an object has nothing to return.
    std::erase_if(gates, [&](const EffectEntity& gate) {
        const bool isOver = gate.pos.time + gate.pos.removalOffset < now;
        if (isOver && gate.transform)
            gatePool.ReturnToPool(gate.transform);
        return isOver;
    });
    // A gate at 100 gets its object once the time passes 92. The check for an existing transform
    // keeps it from taking a second one on later frames.
    for (EffectEntity& gate : gates)
        if (!gate.transform && gate.pos.time < now + gateLead) {
            gate.transform = gatePool.GetOrCreateItem(static_cast<int>(gate.id));
            // `gate.id` doubles as the index of the gate's template, so the order of `ModeGates`
            // has to match the ids.
            gate.transform->SetPosition(OffGrid);
            TransformExtensions::SetLayerToThisAndChildren(*gate.transform, EntityLayer());
        }
    SpawnMode::UpdateEffectEntities(now, gates, *player->walker, VerticalOffset, speed);
}

void PlacePickupsOnPath::UpdateHoles(float speed, double now) {
    holes.RemoveEndedBefore(now - holeLinger);
    // Holes fill the array as pairs of start and end distances, and unused slots stay 0.
    holesArray.fill(0);
    auto next = holesArray.begin();
    for (const Hole& hole : holes.All()) {
        // The room for a pair is checked once for two writes, so the array needs an even size.
        // Returning at the first distant hole relies on the holes coming in order of their start.
        // At time 100, a hole that starts at 119 is written and one at 120 is not.
        if (next == holesArray.end() || hole.start >= now + holeLead)
            return;
        *next++ = TimeToZ(speed, now, hole.start);
        *next++ = TimeToZ(speed, now, hole.end);
    }
}

} // namespace Vornhalt
