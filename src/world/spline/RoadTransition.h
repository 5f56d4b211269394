#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class SplineMesh;

/// Unrolls a `SplineMesh` road ahead of a player and takes it away again, through two shader values, and
/// tells its material of the player's holes. Each player after the first fades a copy of the material.
class RoadTransition final : public PVBehaviour {
public:
    /// Fades start this long after they are asked for, in seconds of game time.
    static constexpr double fadeDelay = 0.5;

    void Describe(Engine::Fields& fields) override;

    /// Hides the road.
    void Setup(Ref<Tovrask::Player> newPlayer);
    void ShowHideInstantly(bool on);
    /// Each does nothing when the road is already on its way there.
    void StartShowRoad();
    void StartHideRoad();
    /// Of "_FadeStartFar" and of "_FadeStart".
    void StartFade(float aStart, float aEnd, float bStart, float bEnd);
    /// True at the fade's end.
    bool UpdateAnimation();
    /// Copies its object and the road's, and switches the originals off.
    Ref<RoadTransition> Copy();

    Ref<SplineMesh> road;
    float fadeBehindCamera = -40;
    float fadeFar = 80;
    float duration = 0.75f;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override;
    Ref<Engine::Renderer> FindRenderer() const;

    Ref<Tovrask::Player> player;
    double startTime = 0;
    /// Shown, or being shown.
    bool isVisible = false;
    bool isShowingRoad = false;
    bool isHidingRoad = false;
    float valueAstart = 0;
    float valueAend = 0;
    float valueBstart = 0;
    float valueBend = 0;
    Ref<Engine::Material> materialInTransition;
};

} // namespace Vornhalt
