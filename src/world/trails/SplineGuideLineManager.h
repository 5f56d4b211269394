#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Vornhalt {

class SplineGuideLine;
class Walker;

/// Carries the guide lines below it along the track, ahead of the walker that it was created under. They
/// start hidden.
class SplineGuideLineManager final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsHidden() const { return isHidden; }
    void HideFlybyLines();
    void ShowFlybyLines();

private:
    void OnAwake() override;
    void OnLateUpdate() override;

    float zOffset = 80;
    bool isHidden = false;
    std::vector<Ref<SplineGuideLine>> lineList;
    Ref<Walker> walker;
};

} // namespace Vornhalt
