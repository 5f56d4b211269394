#pragma once

#include "framework/validation/PVBehaviour.h"

#include <array>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class ChunkSplineMesh;

/// Unrolls a chunk's road ahead of the camera and takes it away again, and tells its shader of the holes.
class ChunkRoadTransition final : public PVBehaviour {
public:
    /// The starts and ends of eight holes; 0 where there is none.
    using Holes = std::array<float, 16>;

    void Describe(Engine::Fields& fields) override;

    /// Hides the road, which starts at that distance along the track, and gives it a material of its own.
    void Setup(float startDistance);
    /// A running fade goes on.
    void ShowHideInstantly(bool on);
    void StartShowRoad();
    void StartHideRoad();
    /// Once an update: moves a fade on, and takes the holes that the player's notes have opened.
    void UpdateRoad(Tovrask::Player& player);

    /// From distances along the track to those along this chunk, none below 0.
    Holes WorldToLocalArray(std::span<const float> holes) const;

    /// Copies its object and the road's, and switches the originals off.
    Ref<ChunkRoadTransition> Copy();

private:
    /// Where the road begins, and where it begins to fade out, by the distance ahead of the camera.
    struct Reach {
        float start = 0;
        float startFar = 0;
    };

    void OnValidation(const OperationResultHandler& handler) override;
    Ref<Engine::Renderer> FindRenderer() const;

    void StartFade(bool shows, Reach from, Reach to);
    /// True at the fade's end.
    bool UpdateAnimation();
    void SetReach(Reach reach);

    Ref<ChunkSplineMesh> road;
    /// The far end of the road before it is shown, and while it is.
    float fadeBehindCamera = -40;
    float fadeFar = 80;
    float duration = 0.75f;

    /// Shown, or being shown.
    bool isVisible = false;
    bool isShowingRoad = false;
    bool isHidingRoad = false;
    double startTime = 0;
    Reach fadeFrom;
    Reach fadeTo;

    Ref<Engine::Material> materialInTransition;
    float inheritedLength = 0;
};

} // namespace Vornhalt
