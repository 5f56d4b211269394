/*
 * Works out the poses of the live pickups on worker threads and applies them to the scene later.
 * `SetupJob` copies the path and fly areas and has to come first; `UpdatePositions` then copies
 * the pickups into parallel arrays and starts a task, and `Complete` waits for it and moves the
 * real objects. Between those two calls the arrays belong to the workers, so whatever clears or
 * resizes them waits on `jobHandle` first. Index `i` means the same pickup in `lastPickups` and in
 * each array.
 */
#include "gameplay/pickups/PickupJob.h"

#include "engine/scene/Transform.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/PlayerScore.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "world/spline/Spline.h"
#include "world/spline/SplineEditor.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

/// Below this, one worker does it all.
constexpr int pickupsAWorker = 16;
constexpr int mostWorkers = 4;
/// The highest tier that a pickup shows.
constexpr int highestLevel = 3;
/// Kinds up to this one lie at the fly area's pickup offset in free flight.
constexpr int highestFlyingKind = 9;

} // namespace

void PickupJob::PlacePickupsJob::Execute(int i, bool& tick) {
    // Distance still to travel: at speed 10, a note 2 seconds ahead with a latency of 0.1 lies 21
    // units away. It reaches 0 when the note is due.
    const float d = speed * static_cast<float>(pickupTime[i] - currentTime + VisualLatency);
    if (d <= 0 && !hasPassedTriggerTiming[i]) {
        if (modeType[i] != ModeType::Freefly)
            tick = true;
        hasPassedTriggerTiming[i] = true;
    }
    // `position[i]` is input here and holds the finished pose at the end, so an index must be
    // executed only once a run. A second pass would treat the world position as an offset from the
    // path.
    glm::vec3 offset{position[i].x, position[i].y + VerticalOffset, d + pickupDistanceOffset + walkerZ};
    const bool lies = entityType[i] == EntityType::Hole || modeType[i] == ModeType::Bounce ||
                      modeType[i] == ModeType::Freefly;
    // The remainder of a negative lane is negative in C++, so the count is added and the remainder
    // taken again. With 8 lanes, lane -3 becomes 5.
    const int laneIndex = (lane[i] % Walker::laneCount + Walker::laneCount) % Walker::laneCount;
    const float angle = lies ? 0 : playerWalkerRotation + Pickup::LANE_ROTATIONS[laneIndex];
    keepRotation[i] = modeType[i] == ModeType::Bounce ? Engine::noRotation : playerWalkerZeroRot;
    if (modeType[i] == ModeType::Freefly && static_cast<int>(entityType[i]) <= highestFlyingKind &&
        !FlyAreas.empty()) {
        // The fly area replaces both coordinates, including the `VerticalOffset` added above.
        const glm::vec2 pickup =
            SplineEditor::FlyAreaBetweenKeyframes(FlyAreas, offset.z, splineLength).pickup;
        offset.x = pickup.x;
        offset.y = pickup.y;
    }
    const PositionAndOrientation pose = spline.RolledPose(offset, angle, true);
    position[i] = pose.position;
    rotation[i] = pose.quaternion;
}

bool PickupJob::PlacePickupsJob::ExecuteRange(int begin, int end) {
    bool tick = false;
    for (int i = begin; i < end; ++i)
        Execute(i, tick);
    return tick;
}

void PickupJob::SetupJob(Spline& spline, float VerticalOffset) {
    // Waits for a run under way, which still reads the spline and arrays that are replaced next.
    Dispose();
    job = {};
    job.VerticalOffset = VerticalOffset;
    job.splineCount = static_cast<int>(spline.path.pos.size());
    job.splineLength = spline.path.totalLength;
    job.spline = spline.path;
    job.FlyAreas = spline.splineEditor().FlyAreas;
}

void PickupJob::UpdatePositions(std::span<const Ref<Pickup>> activePickups, Tovrask::Player& player,
                                double currentTime, float speed, double VisualLatency) {
    DisposeNonSplineData();
    lastPickups.assign(activePickups.begin(), activePickups.end());
    // All arrays get their full size before the task starts, so none reallocates while workers
    // hold indices into it.
    const std::size_t count = lastPickups.size();
    job.position.assign(count, glm::vec3(0));
    job.rotation.assign(count, Engine::noRotation);
    job.keepRotation.assign(count, Engine::noRotation);
    // One `char` a pickup instead of packed bits lets workers write neighbouring entries without
    // sharing a memory location.
    job.hasPassedTriggerTiming.assign(count, false);
    job.lane.assign(count, 0);
    job.pickupTime.assign(count, 0);
    job.modeType.assign(count, ModeType::List);
    job.entityType.assign(count, EntityType::PickupLeft);
    job.currentTime = currentTime;
    job.speed = speed;
    job.VisualLatency = VisualLatency;
    job.steeringModeType = player.steering->modeType;
    const Walker& walker = *player.walker;
    job.playerWalkerPosition = walker.Transform().Position();
    job.playerWalkerZeroRot = walker.ZeroRot;
    job.playerWalkerRotation = walker.rotation;
    job.triggerTick = false;
    for (std::size_t i = 0; i < count; ++i) {
        const TrackEntity& entity = lastPickups[i]->pos;
        job.position[i] = {entity.x, entity.y, 0};
        job.lane[i] = entity.lane;
        job.pickupTime[i] = entity.time;
        job.modeType[i] = entity.modeType;
        job.entityType[i] = entity.type;
    }

    // Each worker writes only its own indices' entries, and has its own tick.
    jobHandle = std::async(std::launch::async, [this, total = static_cast<int>(count)] {
        // Found before the parts start, so they can all read it without locking.
        job.walkerZ = job.spline.GetClosestZPositionToWorld(job.playerWalkerPosition);
        // For 50 pickups this gives 3 workers and a share of 17, hence the ranges 0 to 17, 17 to
        // 34 and 34 to 50. Without pickups the share is 0 and the loop below does not start.
        const int workers = std::clamp(total / pickupsAWorker, 1, mostWorkers);
        const int share = (total + workers - 1) / workers;
        std::vector<std::future<bool>> parts;
        for (int begin = share; begin < total; begin += share)
            parts.push_back(std::async(std::launch::async, &PlacePickupsJob::ExecuteRange, &job, begin,
                                       std::min(begin + share, total)));
        // This task does the first share itself, which is why the parts begin at `share`.
        bool tick = job.ExecuteRange(0, std::min(share, total));
        for (std::future<bool>& part : parts)
            tick = part.get() || tick;
        return tick;
    });
}

void PickupJob::Complete(Tovrask::Player& player) {
    if (!jobHandle.valid())
        return;
    // `get` also leaves the handle invalid, so `IsRunning` is false from here on and the results
    // can be read without a race.
    job.triggerTick = jobHandle.get();
    const int level = std::min(player.PlayerScore().ScoreTier.CurrentLevel, highestLevel);
    for (std::size_t i = 0; i < lastPickups.size(); ++i) {
        Pickup& pickup = *lastPickups[i];
        pickup.Transform().SetPositionAndRotation(job.position[i], job.rotation[i]);
        pickup.UpdateLevel(level);
        pickup.SetKeepRotation(job.keepRotation[i]);
    }
    if (job.triggerTick && player.timingIndicator)
        player.timingIndicator->TriggerTick();
    DisposeNonSplineData();
}

void PickupJob::Dispose() {
    DisposeNonSplineData();
    DisposeSplineData();
}

void PickupJob::DisposeNonSplineData() {
    // The task holds `this` and writes to these arrays, so they may not be cleared, nor the object
    // destroyed, before it ends.
    if (jobHandle.valid())
        jobHandle.wait();
    jobHandle = {};
    job.position.clear();
    job.rotation.clear();
    job.keepRotation.clear();
    job.hasPassedTriggerTiming.clear();
    job.lane.clear();
    job.pickupTime.clear();
    job.modeType.clear();
    job.entityType.clear();
}

void PickupJob::DisposeSplineData() {
    job.spline = {};
    job.FlyAreas.clear();
}

} // namespace Vornhalt
