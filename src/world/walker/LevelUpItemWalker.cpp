/*
 * Keeps its own walker at a changing distance from the player's walker, placing it again on each
 * late update until its time runs out.
 */
#include "world/walker/LevelUpItemWalker.h"

#include "engine/content/Fields.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/time/GameTime.h"
#include "world/walker/Walker.h"

namespace Vornhalt {

ENGINE_REGISTER(LevelUpItemWalker);

void LevelUpItemWalker::Describe(Engine::Fields& fields) {
    fields("startOffset", startOffset);
    fields("speed", speed);
    fields("duration", duration);
}

void LevelUpItemWalker::OnCreate() {
    walker = Owner().GetComponent<Walker>();
}

void LevelUpItemWalker::StartWalk(Ref<Walker> player) {
    Owner().SetActive(true);
    playerWalker = player;
    walker->levelManager = player->levelManager;
    timeLeft = duration;
    distanceToPlayer = startOffset;
    TransformExtensions::SetLayerToThisAndChildren(Transform(), player->Owner().layer);
    // Places the object at once. This needs the player's track, which is set above.
    Step();
}

void LevelUpItemWalker::Step() {
    if (!playerWalker)
        return;
    const float seconds = GameTime::Instance().DeltaUpdate();
    timeLeft -= seconds;
    // A negative speed widens the gap: with the defaults it grows from 10 to 100 over the 2
    // seconds.
    distanceToPlayer -= speed * seconds;
    walker->SetPosInSpline({0, 0, playerWalker->PosInSplineZ() + distanceToPlayer});
    walker->SnapToPosition();
    if (timeLeft <= 0)
        Owner().SetActive(false);
}

} // namespace Vornhalt
