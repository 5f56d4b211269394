/*
 * Gives the corridor of free flight at a distance, and turns child objects into the handles and
 * points of the sibling spline. For the corridor, keyframes are blended around the closed path, or
 * one constant circle and ground stand in for them. For authoring, UpdateNodePositions places the
 * handles, hashes the result and cuts the spline anew only when that hash moved or an update was
 * forced.
 */
#include "world/spline/SplineEditor.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/spline/Spline.h"
#include "world/track/spline/BezierHelper.h"

#include <fmt/format.h>
#include <functional>

namespace Vornhalt {
namespace {

constexpr int pointsPerNode = 3;
constexpr float shortestTargetLength = 1;

void Combine(std::size_t& hash, float value) {
    hash += std::hash<float>{}(value);
}

void Combine(std::size_t& hash, glm::vec3 value) {
    for (int i = 0; i < 3; ++i)
        Combine(hash, value[i]);
}

/// A third of the node's z scale along its z axis, forwards or backwards.
glm::vec3 HandleOf(const Engine::Transform& node, float direction) {
    // A node with a z scale of 6 has its handles 2 units ahead and 2 behind. The result is in the
    // space of the node's parent, so the handle must be a sibling of the node.
    return node.LocalPosition() + node.LocalRotation() * glm::vec3(0, 0, direction * node.LocalScale().z / 3);
}

} // namespace

ENGINE_REGISTER(SplineEditor);

void SplineEditor::Describe(Engine::Fields& fields) {
    fields("split", split);
    fields("forceUpdate", forceUpdate);
    fields("DrawGizmos", DrawGizmos);
    fields("lastUpdate", lastUpdate);
    fields("CircleY", CircleY);
    fields("CircleRadius", CircleRadius);
    fields("BottomLine", BottomLine);
    fields("drawFreeflyArea", drawFreeflyArea);
    fields("FlyAreas", FlyAreas);
    fields("targetLength", targetLength);
    fields("HideControlPoints", HideControlPoints);
    fields("MoveAll", MoveAll);
    fields("MoveY", MoveY);
    fields("zInterval", zInterval);
}

// Unlike the spline's own lookup of its editor, this adds nothing: the object must already carry a
// Spline.
Spline& SplineEditor::spline() {
    if (!_spline)
        _spline = Owner().GetComponent<Spline>();
    return *_spline;
}

int SplineEditor::Length() {
    return spline().CurveCount();
}

FlyArea SplineEditor::GetFlyArea(float z, float splinelength) const {
    if (FlyAreas.empty()) {
        const float r = splinelength > 0 ? Engine::Repeat(z, splinelength) : z;
        return {r, CircleY, CircleRadius, BottomLine, glm::vec2(0)};
    }
    return FlyAreaBetweenKeyframes(FlyAreas, z, splinelength);
}

FlyArea SplineEditor::FlyAreaBetweenKeyframes(std::span<const FlyArea> areas, float z, float splinelength) {
    const float r = splinelength > 0 ? Engine::Repeat(z, splinelength) : z;
    // The first keyframe at or past r, which is why the keyframes must ascend in z.
    const auto next = std::ranges::find_if(areas, [r](const FlyArea& area) { return r <= area.z; });
    if (next == areas.end()) {
        // Past the last keyframe the first one follows, a whole length further on. With keyframes
        // at 100 and 900 on a length of 1000, a distance of 950 lies a quarter of the way from 900
        // to 1100.
        FlyArea wrapped = areas.front();
        wrapped.z += splinelength;
        return FlyArea::InverseLerp(areas.back(), wrapped, r);
    }
    FlyArea previous = next == areas.begin() ? areas.back() : *(next - 1);
    // Before the first keyframe the last one is moved back a length: in the same example 50 lies
    // three quarters of the way from -100 to 100.
    if (next == areas.begin())
        previous.z -= splinelength;
    return FlyArea::InverseLerp(previous, *next, r);
}

void SplineEditor::UpdateNodePositions() {
    targetLength = std::max(targetLength, shortestTargetLength);
    const std::vector<Ref<Engine::Transform>> children(Transform().Children().begin(),
                                                       Transform().Children().end());
    if (children.size() < pointsPerNode)
        return;
    // Runs on every call, before the hash is compared, so handles follow their nodes even when no
    // new cut is made.
    PlaceHandles(children);

    const std::size_t hash = AuthoringHash(children);
    if (hash == oldHash && !forceUpdate)
        return;
    // The request and the hash are settled even with split off; turning split on later changes the
    // hash and so brings the cut.
    forceUpdate = false;
    oldHash = hash;
    if (split) {
        SplinePath& path = spline().path;
        path.pos = BezierHelper::SplitBeizerToFixedLength(path.pos, path.rot, targetLength, 0, 0);
    }
}

void SplineEditor::PlaceHandles(std::span<const Ref<Engine::Transform>> children) {
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        Engine::Transform& child = *children[i];
        switch (i % pointsPerNode) {
        case 0: {
            // Closes the loop when the last child is a node, as with 7 children, where child 6
            // takes the pose and scale of child 0.
            if (i == count - 1) {
                child.SetPosition(children[0]->Position());
                child.SetRotation(children[0]->Rotation());
                child.SetLocalScale(children[0]->LocalScale());
            }
            const std::string name = fmt::format("Node {}", i / pointsPerNode);
            if (child.Owner().Name() != name)
                child.Owner().SetName(name);
            break;
        }
        case 1: {
            const Engine::Transform& node = *children[i - 1];
            child.SetLocalPosition(HandleOf(node, 1));
            child.Owner().SetName("c1");
            break;
        }
        default: {
            // The incoming handle belongs to the node after it. With 6 children, child 5 wraps
            // round to child 0, so a chain without a closing node still gets its last handle.
            const Engine::Transform& node = *children[(i + 1) % count];
            child.SetLocalPosition(HandleOf(node, -1));
            child.Owner().SetName("c2");
            break;
        }
        }
    }
}

std::size_t SplineEditor::AuthoringHash(std::span<const Ref<Engine::Transform>> children) const {
    std::size_t hash = 0;
    for (int i = 0; i < std::ssize(children); ++i) {
        Combine(hash, children[i]->Position());
        // Only nodes add their rotation, as that of a handle is not used. A node's z scale is not
        // added either, but shows through the handle positions it sets.
        if (i % pointsPerNode == 0) {
            const glm::quat rotation = children[i]->LocalRotation();
            for (int j = 0; j < 4; ++j)
                Combine(hash, rotation[j]);
        }
    }
    Combine(hash, targetLength);
    // Adds 1 when set, so switching it counts as a change although no point has moved.
    hash += split;
    return hash;
}

} // namespace Vornhalt
