#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "world/track/FlyArea.h"

#include <span>

namespace Vornhalt {

class Spline;

/// The authoring side of the `Spline` on its object: the corridor of free flight along it, and the step that
/// places the handle objects from the node objects among its children.
class SplineEditor final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Spline& spline();
    /// The number of curves.
    int Length();

    /// The corridor at a distance, the keyframes wrapping around a path of that length. Without keyframes,
    /// the circle and ground below.
    FlyArea GetFlyArea(float z, float splinelength) const;
    /// The same between keyframes in ascending `z`, of which there is at least one.
    static FlyArea FlyAreaBetweenKeyframes(std::span<const FlyArea> areas, float z, float splinelength);

    /// Children are node, outgoing handle, incoming handle, node, and so on: each handle is put a third of
    /// its node's local z scale along the node's z axis, and the last node onto the first. When something
    /// changed, and `split` is set, the spline is cut anew into curves of `targetLength`.
    void UpdateNodePositions();

    std::vector<FlyArea> FlyAreas;
    float CircleY = 0;
    float CircleRadius = 8;
    float BottomLine = -2;
    bool split = false;
    float targetLength = 5;
    /// Run the step even when nothing changed; set at creation.
    bool forceUpdate = false;
    bool HideControlPoints = true;

private:
    void OnCreate() override { forceUpdate = true; }
    void PlaceHandles(std::span<const Ref<Engine::Transform>> children);
    std::size_t AuthoringHash(std::span<const Ref<Engine::Transform>> children) const;

    bool DrawGizmos = true;
    bool drawFreeflyArea = false;
    bool MoveAll = false;
    float MoveY = 0;
    /// Between fly-area markers in the authoring display.
    float zInterval = 25;
    double lastUpdate = 0;
    std::size_t oldHash = 0;
    Ref<Spline> _spline;
};

} // namespace Vornhalt
