/*
 * Records where the object has been and feeds a smoothed line through those points to the line
 * renderer. Each `Step` settles a due fade, then moves or adds the head point, then rebuilds the
 * drawn positions. `points[0]` is a head that follows the object, while those behind it are fixed.
 */
#include "world/trails/LineTrails.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/time/GameTime.h"
#include "world/track/spline/BezierHelper.h"
#include "world/trails/InterpolateTrailPoints.h"

namespace Vornhalt {
namespace {

constexpr double fadeSeconds = 1;
/// A piece of the curve takes this many points.
constexpr int curvePoints = 4;

} // namespace

ENGINE_REGISTER(LineTrails);

void LineTrails::Describe(Engine::Fields& fields) {
    fields("material", material);
    fields("maxVertexDistance", maxVertexDistance);
    fields("optimizeDistanceInterval", optimizeDistanceInterval);
    fields("optimizeCount", optimizeCount);
    fields("InterpolatedPoints", InterpolatedPoints);
    fields("SmoothSamplePosition", SmoothSamplePosition);
}

void LineTrails::OnEnable() {
    pointCount = 0;
    SetEmit(true);
}

void LineTrails::OnStart() {
    trailObj = Owner().GetComponent<Engine::LineRenderer>();
    dontEmitOnPosition = Transform().Position();
    if (trailObj && material)
        trailObj->SetSharedMaterial(material->Copy(*this));
}

void LineTrails::SetEmit(bool value) {
    // Tests the old `emit`, so switching on a trail that already emits keeps its starting
    // position.
    if (!value || !emit)
        dontEmitOnPosition = Transform().Position();
    if (!value)
        pointCount = 0;
    emit = value;
}

void LineTrails::StartClean() {
    SetEmit(true);
    pointCount = 0;
    Step();
}

// Sets `emit` directly, because `SetEmit(false)` would drop the points at once. This way the trail
// stays drawn until `FinishFadeIfDue` empties it.
void LineTrails::Fade(bool active) {
    emit = active;
    timeFade = active ? std::nullopt : std::optional(GameTime::Instance().Time());
    if (active)
        Owner().SetActive(true);
}

// Before `OnStart` has found the renderer this only stores the material, which then reaches it as
// a copy. Later calls hand it over directly.
void LineTrails::SetMaterial(Ref<Engine::Material> mat) {
    material = mat;
    if (trailObj)
        trailObj->SetSharedMaterial(mat);
}

void LineTrails::Step() {
    if (!trailObj)
        return;
    // Widens the spacing once per step until the count catches up: a count of 10 with 12 points
    // adds the interval twice.
    if (optimizeCount < pointCount) {
        ++optimizeCount;
        maxVertexDistance += optimizeDistanceInterval;
    }
    // Comes before the drawing, so that a finished fade, which empties the points, also disables
    // and clears the renderer in this step.
    FinishFadeIfDue();

    const float squaredDistance = Engine::SquaredLength(Transform().Position() - dontEmitOnPosition);
    if (emit && squaredDistance >= InterpolateTrailPoints::squaredStartDistance) {
        // `Insert` measures from `points[1]`, so a head and one fixed point must exist first. Both
        // start at the object's position.
        while (pointCount < 2)
            InsertPoint();
        Insert();
    }
    trailObj->SetEnabled(pointCount >= curvePoints);
    if (pointCount >= curvePoints)
        UpdateSplineWhole();
    else
        trailObj->positions.clear();
}

void LineTrails::FinishFadeIfDue() {
    if (!timeFade)
        return;
    // Below 0, the clock has been reset for another song.
    const double elapsed = GameTime::Instance().Time() - *timeFade;
    if (elapsed >= 0 && elapsed < fadeSeconds)
        return;
    timeFade.reset();
    SetEmit(false);
    Owner().SetActive(false);
}

void LineTrails::InsertPoint() {
    // At capacity the oldest point falls off the end.
    std::shift_right(points.begin(), points.end(), 1);
    points[0] = GetCurrentPosition();
    pointCount = std::min(pointCount + 1, capacity);
}

void LineTrails::Insert() {
    // A ratio of squares: 1 unit away with a spacing of 2 gives 0.25, whose root, 0.5, is the
    // share of the spacing covered.
    const float reach =
        Engine::SquaredLength(Transform().Position() - points[1]) / (maxVertexDistance * maxVertexDistance);
    if (reach > 1) {
        uvAdjustment = 0;
        InsertPoint();
    } else {
        uvAdjustment = reach;
        points[0] = GetCurrentPosition();
    }
}

glm::vec3 LineTrails::GetCurrentPosition() const {
    const glm::vec3 position = Transform().Position();
    if (!SmoothSamplePosition || pointCount < 3)
        return position;
    // Averages the real position with a straight continuation of the last two fixed points: after
    // 4 and 5, an object at 5.8 gives 5.9.
    return Engine::Lerp(position, points[1] + (points[1] - points[2]), 0.5f);
}

glm::vec3 LineTrails::GetPoint(float t) const {
    // Keeps all four points within the recorded ones: with 6 points, t = 4 uses piece 3 at its
    // end, which is `points[4]`.
    const int piece = Engine::Clamp(Engine::ToInt(t), 1, std::max(pointCount - 3, 1));
    return BezierHelper::CatmullRom(points[piece - 1], points[piece], points[piece + 1], points[piece + 2],
                                    t - static_cast<float>(piece));
}

void LineTrails::UpdateSplineWhole() {
    const int count = (pointCount - curvePoints) * (InterpolatedPoints + 1);
    if (InterpolatedPoints < 0 || count <= 1)
        return;
    const float headLength = std::sqrt(uvAdjustment);
    const float step = 1.f / static_cast<float>(InterpolatedPoints + 1);

    splinePoints.assign(1, points[0]);
    float along = step * maxVertexDistance;
    // With `headLength` 0 the loop is not entered for a positive spacing, so the division by it is
    // not reached.
    for (; along <= headLength; along += step) {
        if (std::ssize(splinePoints) == count)
            return;
        splinePoints.push_back(Engine::Lerp(points[0], points[1], along / headLength));
    }
    // Taking off the head's progress stops samples jumping when a head is fixed: 3 - 1 = 2 just
    // before becomes 3 - 0 = 3 after, when the point at index 2 has moved to 3.
    for (along -= headLength; std::ssize(splinePoints) < count; along += step)
        if (along > 1)
            splinePoints.push_back(GetPoint(along));
    trailObj->positions = splinePoints;
}

} // namespace Vornhalt
