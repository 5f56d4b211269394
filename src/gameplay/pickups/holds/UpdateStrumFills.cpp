/*
 * Moves an emitter along the track up to two seconds ahead of the ship, so that its trails draw
 * the span of a hold. Setup has to come before Move, which uses the stored player, placement and
 * emitter; until then OnUpdate does nothing.
 */
#include "gameplay/pickups/holds/UpdateStrumFills.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "world/track/LevelPositionHelpers.h"
#include "world/trails/Trail.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

/// How many seconds ahead of the ship the emitter runs.
constexpr float lead = 2;

} // namespace

ENGINE_REGISTER(UpdateStrumFills);

void UpdateStrumFills::Setup(Tovrask::Player& owner, Ref<PlacePickupsOnPath> placement,
                             Engine::Transform& emitter, float holdLength, double holdTime) {
    player = owner;
    settings = placement;
    StrumFillerTrailRenderer = emitter;
    length = holdLength;
    pickupTime = holdTime;
    emitter.SetParent(owner.Transform().Parent());
    // The trails are looked up only while none are known, so a later Setup keeps those found
    // first.
    if (trails.empty())
        trails = emitter.Owner().GetComponentsInChildren<Trail>();
    Inactivate();
}

void UpdateStrumFills::OnUpdate() {
    if (player)
        Move(player->musicHandler->PlaybackTime());
}

void UpdateStrumFills::Move(double currentTime) {
    // For a hold at 10 that lasts 3 seconds, the trails rest until 8, when the emitter reaches the
    // head. From 11 on it stays at the hold's end, 13, while the ship closes in.
    const double reached = std::min(currentTime + lead, pickupTime + length);
    if (reached < pickupTime) {
        Inactivate();
        return;
    }
    const Walker& walker = *player->walker;
    const float z = settings->Speed() * static_cast<float>(reached - currentTime) + walker.PosInSplineZ();
    if (const auto pose =
            Level::LevelPositionHelpers::GetCurrentOffsetPositionAndRotation(*walker.levelManager, z))
        StrumFillerTrailRenderer->SetPositionAndRotation(pose->Position, pose->Rotation);
    for (const Ref<Trail>& trail : trails)
        if (!trail->Emit()) {
            // A hold of 3 seconds gives 5: the trails start 2 seconds before the head is due, and
            // the ship needs 3 more to reach the end. The check for Emit keeps StartClean from
            // running again in each update.
            trail->time = length + lead;
            trail->StartClean();
        }
}

void UpdateStrumFills::Inactivate() {
    for (const Ref<Trail>& trail : trails)
        trail->SetEmit(false);
}

} // namespace Vornhalt
