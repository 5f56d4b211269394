/*
 * Lines a spline with occlusion areas as children of this object. An update that finds ForceUpdate
 * set clears it and rebuilds everything within that same update. CreateSplineMesh steps an offset
 * along the path, and PlaceOnSpline both places an area there and moves the offset on, which the
 * loop needs to end.
 */
#include "world/spline/SplineOcclusionArea.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/camera/OcclusionArea.h"
#include "engine/scene/SceneObject.h"
#include "world/spline/Spline.h"
#include "world/spline/SplineEditor.h"

namespace Vornhalt {
namespace {

/// So that a rebuild chooses the same gaps.
constexpr std::uint64_t spacingSeed = 1000;

} // namespace

ENGINE_REGISTER(SplineOcclusionArea);

void SplineOcclusionArea::Describe(Engine::Fields& fields) {
    fields("feed", feed);
    fields("ForceUpdate", ForceUpdate);
    fields("splineOffsetY", splineOffsetY);
    fields("recalculateNormals", recalculateNormals);
    fields("scale", scale);
    fields("useSpacing", useSpacing);
    fields("spacing", spacing);
    fields("lastUpdate", lastUpdate);
    fields("updateAtTime", updateAtTime);
}

void SplineOcclusionArea::OnUpdate() {
    Transform().SetLocalScale(glm::vec3(1));
    if (!ForceUpdate)
        return;
    // Cleared first, so that one request gives one build.
    ForceUpdate = false;
    CreateSplineMesh();
}

void SplineOcclusionArea::CreateSplineMesh() {
    while (Transform().ChildCount() > 0)
        Engine::DestroyImmediate(Transform().Children().back());
    glm::vec3 offset{0};
    random = Engine::Random(spacingSeed);
    const float length = feed->spline().path.totalLength;
    int i = 0;
    // With a length of 3000, a z scale of 50 and no gaps, this makes 60 areas, the last at 2950.
    while (i < maxInstances && offset.z < length) {
        const float before = offset.z;
        const Ref<Engine::SceneObject> view = Engine::SceneObject::Create("OcclusionArea View");
        PlaceOnSpline(*view->AddComponent<Engine::OcclusionArea>(), offset);
        view->Transform().SetParent(Transform());
        ++i;
        // Without this a step of zero or less would pile areas on one spot up to the limit. The
        // area just made stays.
        if (before >= offset.z) {
            Engine::Log::Warning("Bailing CreateSplineMesh, part did not have z length ");
            return;
        }
    }
    if (i == maxInstances)
        Engine::Log::Warning("SplineMesh did not complete, reached maxInstances {}", maxInstances);
}

void SplineOcclusionArea::PlaceOnSpline(Engine::OcclusionArea& area, glm::vec3& offset) {
    float step = scale.z;
    if (useSpacing && !spacing.empty())
        step += spacing[random.Range(0, static_cast<int>(spacing.size()))];
    // Only the position of the pose is used, so the areas do not turn with the path.
    const PositionAndOrientation pose = BezierHelper::GetSplineTransform(feed->spline(), offset.z);
    area.Transform().SetPosition(pose.position + glm::vec3(0, splineOffsetY, 0));
    // Twice the scale, while the step is the scale once: at a z scale of 40, areas 80 long stand
    // 40 apart and overlap on a straight run along z. A gap from spacing cuts into that overlap.
    area.size = scale * 2.f;
    offset.z += step;
}

} // namespace Vornhalt
