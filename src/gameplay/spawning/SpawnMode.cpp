/*
 * Turns the notes of a chart into pickups on one player's track. On each call the generator's new
 * entities join the end of a pending list that the caller keeps, and a limited number leave its
 * front, filtered by kind, for the placement. A jump also opens a hole in the road, which later
 * entities are checked against, so the list has to stay in order of time. Setup must have supplied
 * the player, placement, clock and level before anything is generated.
 */
#include "gameplay/spawning/SpawnMode.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Instantiate.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/PlayerSetting.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "gameplay/spawning/TimedModes.h"
#include "world/camera/GameCamera.h"
#include "world/track/LevelPositionHelpers.h"
#include "world/walker/Walker.h"

#include <algorithm>

namespace Vornhalt {
namespace {

/// A dense stretch of the chart is spread over several updates.
constexpr std::size_t mostSpawnsPerUpdate = 39;

// The hole that a jump clears starts this many seconds after it, and is this much shorter than a beat.
constexpr double holeDelay = 0.2;
constexpr double holeShortfall = 0.3;

/// Caps an edge of the road, unless that lies in a hole.
void SpawnEdge(PlacePickupsOnPath& placement, double time, float piece, double removalOffset) {
    if (placement.IsWithinHole(time))
        return;
    // The piece goes in as `random`, so the template is a fixed choice here: 1/6 selects the end
    // of a hole, 4/6 the end of the road.
    const Ref<Pickup> edge = placement.Spawn(
        {.time = time, .random = piece, .type = EntityType::Hole, .removalOffset = removalOffset});
    if (edge)
        edge->OnSpawned();
}

void PlaceGate(const EffectEntity& gate, const Walker& walker, glm::vec3 offset) {
    if (!gate.transform || !walker.levelManager)
        return;
    const glm::vec3 point = offset + glm::vec3(gate.pos.x, gate.pos.y, walker.GetZOfPickupSpline());
    if (const auto pose =
            Level::LevelPositionHelpers::GetCurrentRotatedPositionAndRotation(*walker.levelManager, point, 0))
        gate.transform->SetPositionAndRotation(pose->Position, pose->Rotation);
}

} // namespace

ENGINE_REGISTER(SpawnModeListWithTier);
ENGINE_REGISTER(SpawnModeTrack);

void SpawnMode::UpdateEffectEntities(double time, std::vector<EffectEntity>& entities, Walker& walker,
                                     float verticalOffset, float speed) {
    for (EffectEntity& gate : entities) {
        // The distance shrinks as the song nears the gate and turns negative behind it. A gate at
        // 12 s, seen at 10 s with speed 20, lies 40 units ahead.
        PlaceGate(gate, walker, {0, verticalOffset, static_cast<float>(gate.pos.time - time) * speed});
        const bool isReached = time > gate.pos.time - gate.pos.activateOffset;
        // The order matters: Activate has to be called for every gate that is reached, while only
        // the start gate goes on to set the camera off.
        if (isReached && gate.Activate() && gate.id == GateType::StartLevel)
            if (const Ref<GameCamera> camera = walker.Owner().GetComponentInChildren<GameCamera>())
                camera->StartStartWalker();
    }
}

void SpawnMode::Describe(Engine::Fields& fields) {
    fields("modeType", modeType);
    fields("difficulty", difficulty);
    fields("generator", generator);
}

void SpawnMode::Setup(Tovrask::Player& owner, Tovrask::GameSession& gameSession,
                      Ref<TimingWindow::MusicHandler> songClock, Ref<Tovrask::LevelDefinition> level, bool) {
    player = owner;
    placePickups = owner.placePickups;
    SetMusicHandler(songClock);
    levelDefinition = level;
    generator->SetIsSingleplayer(gameSession.isSingleplayer);
    generator->Cleanup();
}

void SpawnMode::OnActivated() {
    if (generator)
        generator->Cleanup();
    enabled = true;
}

void SpawnMode::CloneGenerator() {
    generator = Engine::Instantiate(generator);
    Own(*generator);
}

void SpawnMode::SetMusicHandler(Ref<TimingWindow::MusicHandler> handler) {
    musicHandler = handler;
    if (!handler)
        Engine::Log::Error("removed musicplayer");
}

std::span<const Strum> SpawnMode::Notes() const {
    return levelDefinition->ModesForMobile()->StrumPattern.Notes(
        player->playerSetting->playerGameSession->Difficulty);
}

int SpawnMode::GetFirstColorPickupInMode(double fromTime) const {
    // Takes the first match in list order, so the notes have to be sorted by time for it to be the
    // earliest. A result of 0 may be a real lane or mean that nothing matched.
    for (const Strum& note : Notes())
        if (note.time >= fromTime && note.type == StrumType::Pickup)
            return note.lane;
    return 0;
}

void SpawnMode::GenerateAndSpawn(std::vector<TrackEntity>& pending, bool isFuture,
                                 GenerationTimeData& spawnData) {
    if ((enabled || isFuture) && musicHandler)
        SpawnLoop(pending, spawnData);
}

void SpawnMode::SpawnLoop(std::vector<TrackEntity>& pending, GenerationTimeData& spawnData) {
    const std::span<const TrackEntity> generated = generator->GenerateIfNeeded(
        spawnData, {.now = musicHandler->PlaybackTime(),
                    .secondsPerBeat = musicHandler->SecondsPerBeat,
                    .notes = Notes(),
                    .firstNoteTime = levelDefinition->ModesForMobile()->FirstNoteTime(
                        musicHandler->TransitionIntoSongAt()),
                    .yOffset = -placePickups->VerticalOffset});
    // The generator returns only a view. The entities are copied into the caller's list, where
    // they can wait for later updates or for the next section to spawn them.
    pending.insert(pending.end(), generated.begin(), generated.end());

    // Entities that are not shown use up the limit too. Of 50 pending, 39 are handled now and 11
    // on the next update.
    for (std::size_t count = 0; count < mostSpawnsPerUpdate && !pending.empty(); ++count) {
        // Copied, because erasing the front would leave a reference to it pointing at another
        // entity.
        const TrackEntity entity = pending.front();
        pending.erase(pending.begin());
        if (IsShown(entity))
            Spawn(entity);
    }
}

bool SpawnMode::IsShown(const TrackEntity& entity) const {
    // Asks the entity for its kind, not this mode: the pending list can still hold entities of the
    // section before.
    const bool isOnRoad = entity.modeType == ModeType::Bounce;
    const bool isInFlight = entity.modeType == ModeType::Freefly;
    switch (entity.type) {
    case EntityType::PickupJump:
        return isOnRoad;
    case EntityType::Beatline:
        // Beat lines show in List sections, and in Bounce sections outside the holes. A jump
        // records its hole when it spawns, so the lines that follow it in the list already find
        // it.
        return !isInFlight && !(isOnRoad && placePickups->IsWithinHole(entity.time));
    case EntityType::PickupStrum:
    case EntityType::PickupStrumHold:
    case EntityType::PickupStrumHoldFiller:
    case EntityType::PickupStrumEnd:
        return !isInFlight;
    default:
        return true;
    }
}

void SpawnMode::Spawn(const TrackEntity& entity) {
    const Ref<Pickup> pickup = placePickups->Spawn(entity);
    if (!pickup)
        return;
    // Reached only when the placement returned a pickup, so a jump that was not placed leaves the
    // road whole.
    if (entity.type == EntityType::PickupJump)
        OpenHoleBehindJump(entity.time);
    pickup->OnSpawned();
}

void SpawnMode::OpenHoleBehindJump(double jumpTime) {
    // A jump this late in a Bounce section gets no hole of its own: the end of the road was
    // already capped when the section was activated.
    if (player->steering->modeType == ModeType::Bounce &&
        jumpTime >= player->timedModes->currentModeEndsAtTime)
        return;
    // At 0.5 seconds a beat, a jump at 10 s opens a hole from 10.2 s to 10.4 s.
    const double start = jumpTime + holeDelay;
    const double length = musicHandler->SecondsPerBeat - holeShortfall;
    // The edges have to be spawned before the hole is recorded. SpawnEdge refuses a time that lies
    // in a hole, so the hole would otherwise suppress its own edges.
    SpawnHoles(start, length);
    placePickups->AddHole(start, length);
}

void SpawnMode::SpawnHoles(double time, double length) {
    const double removalOffset = generator->spawnSettings->removalOffsetHole;
    const bool roadNormal = placePickups->roadNormal;
    // With `roadNormal` only the far edge is capped, without it both are.
    if (!roadNormal)
        SpawnEdge(*placePickups, time, HoleStartSpaceID, removalOffset);
    SpawnEdge(*placePickups, time + length, roadNormal ? HoleEndID : HoleEndSpaceID, removalOffset);
}

void SpawnMode::SpawnEndRoad(double time, PlacePickupsOnPath& placement) {
    SpawnEdge(placement, time, placement.roadNormal ? RoadEndID : RoadEndSpaceID,
              generator->spawnSettings->removalOffsetRoad);
}

} // namespace Vornhalt
