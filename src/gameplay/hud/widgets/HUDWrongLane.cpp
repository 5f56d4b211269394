/*
 * Shows an arrow toward the lane of the next note to pick up. Setup supplies the player, and until
 * then OnUpdate leaves the arrows alone; afterwards every update works out the direction anew.
 */
#include "gameplay/hud/widgets/HUDWrongLane.h"

#include "engine/content/Fields.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "input/touch/TouchController.h"
#include "world/walker/Walker.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDWrongLane);

void HUDWrongLane::Describe(Engine::Fields& fields) {
    fields("leftObject", leftObject);
    fields("rightObject", rightObject);
}

void HUDWrongLane::Setup(Tovrask::Player& owner) {
    player = owner;
    Reset();
}

int HUDWrongLane::DirectionTo(int wantedLane, int lane, int previousLane) {
    if (wantedLane < 0 || wantedLane == lane || wantedLane == previousLane)
        return 0;
    // The modulo closes the ring: with three lanes, from lane 2 a wanted lane 0 gives 1 and a
    // wanted lane 1 gives -1.
    return wantedLane == (lane + 1) % Walker::laneCount ? 1 : -1;
}

void HUDWrongLane::OnUpdate() {
    if (!player)
        return;
    const Walker& walker = *player->walker;
    // Outside List mode the wanted lane is -1, which DirectionTo turns into 0, so both arrows are
    // hidden.
    const int wantedLane =
        player->steering->modeType == ModeType::List ? player->touchController->CorrectPickupLane() : -1;
    ShowArrow(DirectionTo(wantedLane, walker.rotationLane, walker.previousRotationLane));
}

void HUDWrongLane::ShowArrow(int direction) {
    leftObject->SetActive(direction < 0);
    rightObject->SetActive(direction > 0);
}

} // namespace Vornhalt
