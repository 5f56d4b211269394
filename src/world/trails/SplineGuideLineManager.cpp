/*
 * Places a group of guide lines at an offset from the walker, taking the pose on each late update
 * from the walker's own track. One flag, shared by hiding, showing and moving, holds the group
 * still while it is hidden.
 */
#include "world/trails/SplineGuideLineManager.h"

#include "engine/content/Fields.h"
#include "world/track/LevelManager.h"
#include "world/trails/SplineGuideLine.h"
#include "world/walker/Walker.h"

namespace Vornhalt {

ENGINE_REGISTER(SplineGuideLineManager);

void SplineGuideLineManager::Describe(Engine::Fields& fields) {
    fields("zOffset", zOffset);
}

void SplineGuideLineManager::OnAwake() {
    walker = Owner().GetComponentInParent<Walker>();
    lineList = Owner().GetComponentsInChildren<SplineGuideLine>();
    // The list has to be filled first, since the flag makes a second hide skip the lines.
    HideFlybyLines();
}

void SplineGuideLineManager::HideFlybyLines() {
    if (!std::exchange(isHidden, true))
        for (const Ref<SplineGuideLine>& line : lineList)
            line->Hide();
}

void SplineGuideLineManager::ShowFlybyLines() {
    if (std::exchange(isHidden, false))
        for (const Ref<SplineGuideLine>& line : lineList)
            line->Show();
}

void SplineGuideLineManager::OnLateUpdate() {
    if (isHidden || !walker || !walker->levelManager)
        return;
    if (const auto pose =
            walker->levelManager->GetCurrentPositionAndRotation(walker->PosInSplineZ() + zOffset))
        Transform().SetPositionAndRotation(pose->Position, pose->Rotation);
}

} // namespace Vornhalt
