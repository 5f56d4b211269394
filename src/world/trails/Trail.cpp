/*
 * Draws a ribbon through the places where its object has been, rebuilding the whole mesh from a
 * fixed array of points. A step drops expired points, widens the spacing if the ribbon has grown
 * long, moves or adds the head, and only then builds the mesh, so that it shows the latest points.
 * `pointCount` alone says how much of the array is valid: setting it to 0 empties the ribbon, and
 * the next step hides the renderer.
 */
#include "world/trails/Trail.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/trails/InterpolateTrailPoints.h"

namespace Vornhalt {
namespace {

/// Between two or more stops that are spread evenly over 0..1.
template <class T>
T Blend(const std::vector<T>& stops, float t) {
    // With three stops, t = 0.75 gives place 1.5, halfway from the second stop to the third. At t
    // = 1 the cap keeps `index + 1` inside the list, and the fraction of 1 gives the last stop.
    const int last = std::ssize(stops) - 1;
    const float place = t * static_cast<float>(last);
    const int index = std::min(Engine::FloorToInt(place), last - 1);
    return Engine::Lerp(stops[index], stops[index + 1], place - static_cast<float>(index));
}

Color ColorAt(const std::vector<Color>& colors, float t) {
    if (colors.size() >= 2)
        return Blend(colors, t);
    // One color or none leaves nothing to blend between, so the ribbon fades to clear over a
    // point's life instead.
    return Engine::Lerp(colors.empty() ? Color::white : colors[0], Color::clear, t);
}

float WidthAt(const std::vector<float>& widths, float t) {
    if (widths.size() >= 2)
        return Blend(widths, t);
    return widths.empty() ? 1 : widths[0];
}

} // namespace

ENGINE_REGISTER(Trail);

float Trail::Point::TimeAlive() const {
    return Engine::Time::Now() - timeCreated;
}

void Trail::Describe(Engine::Fields& fields) {
    fields("material", material);
    fields("colorName", colorName);
    fields("emit", emit);
    fields("time", time);
    fields("colors", colors);
    fields("widths", widths);
    fields("maxAngle", maxAngle);
    fields("minVertexDistance", minVertexDistance);
    fields("maxVertexDistance", maxVertexDistance);
    fields("optimizeAngleInterval", optimizeAngleInterval);
    fields("optimizeDistanceInterval", optimizeDistanceInterval);
    fields("optimizeCount", optimizeCount);
    fields("InterpolatedPoints", InterpolatedPoints);
}

void Trail::OnStart() {
    dontEmitOnPosition = Transform().Position();
    instanceMaterial = (material ? *material : Engine::Material::Default()).Copy(*this);
    if (instanceMaterial->HasProperty(colorName))
        tint = orgColor = instanceMaterial->GetColor(colorName);

    // The points are world positions, so the mesh sits on an object of its own that isn't parented
    // to the moving owner. `OnDestroy` therefore has to destroy it.
    trailObj = Engine::SceneObject::Create("Trail");
    trailObj->MoveToScene(Owner().Scene());
    mesh = trailObj->AddComponent<Engine::MeshFilter>()->OwnMesh();
    trailObjRenderer = trailObj->AddComponent<Engine::MeshRenderer>();
    trailObjRenderer->SetSharedMaterial(instanceMaterial);
    trailObjRenderer->SetEnabled(false);
}

void Trail::OnDisable() {
    if (trailObjRenderer)
        trailObjRenderer->SetEnabled(false);
}

void Trail::OnDestroy() {
    Engine::Destroy(trailObj);
}

void Trail::SetEmit(bool value) {
    // Marks the place that the object has to move away from before a ribbon starts. Switching on
    // what is already on keeps the old mark.
    if (!value || !emit)
        dontEmitOnPosition = Transform().Position();
    if (!value)
        pointCount = 0;
    emit = value;
}

void Trail::StartClean() {
    SetTint(orgColor);
    SetEmit(true);
    // Switching on doesn't empty a ribbon that was already emitting, so this does.
    pointCount = 0;
    Step();
}

void Trail::Step() {
    // `StartClean` can come before `OnStart` has made the object.
    if (!trailObj)
        return;
    DropOldPoints();
    CoarsenIfLong();
    const float squaredDistance = Engine::SquaredLength(Transform().Position() - dontEmitOnPosition);
    if (emit && squaredDistance >= InterpolateTrailPoints::squaredStartDistance) {
        // Two points at the same place: a head that moves with the object, and a fixed one behind
        // it that `Insert` measures from.
        while (pointCount < 2)
            InsertPoint(PointHere());
        Insert();
    }

    if (pointCount >= 2 && emit)
        BuildMesh();
    else if (pointCount >= 2)
        FadeOut();
    // A pooled note may pass from one player to another.
    trailObj->layer = Owner().layer;
    trailObjRenderer->SetEnabled(pointCount >= 2);
}

void Trail::DropOldPoints() {
    for (int index = 0; index < pointCount; ++index)
        if (points[index].TimeAlive() > time)
            pointCount = std::max(index - 1, 0);
}

void Trail::CoarsenIfLong() {
    if (pointCount <= optimizeCount)
        return;
    // One notch a step: with the defaults, 31 points raise the count to 31, the angle to 2.1 and
    // the distance to 1.05.
    ++optimizeCount;
    maxAngle += optimizeAngleInterval;
    maxVertexDistance += optimizeDistanceInterval;
}

Trail::Point Trail::PointHere() const {
    return {Engine::Time::Now(), Transform().Position(), Transform().Rotation()};
}

void Trail::InsertPoint(const Point& point) {
    // The count grows first to make room for the shift. At capacity it stays at 100, and the shift
    // overwrites the oldest point.
    pointCount = std::min(pointCount + 1, capacity);
    std::shift_right(points.begin(), points.begin() + pointCount, 1);
    points[0] = point;
}

void Trail::Insert() {
    const Point here = PointHere();
    const float distance = glm::distance(here.position, points[1].position);
    const bool hasTurned = Engine::Angle(here.rotation, points[1].rotation) > maxAngle;
    // With the defaults, 0.2 units and a turn of 3 degrees leave a point behind, while 0.05 units
    // don't, whatever the turn.
    if (distance > minVertexDistance && (distance > maxVertexDistance || hasTurned)) {
        InsertInterpolatedPoints();
        InsertPoint(here);
    } else {
        points[0] = here;
    }
}

void Trail::InsertInterpolatedPoints() {
    const Point here = PointHere();
    const float interval = points[0].TimeAlive() / static_cast<float>(InterpolatedPoints + 1);
    float delay = 0;
    for (const glm::vec3& position : InterpolateTrailPoints::CalculateInterpolatedPoints(
             points[1].position, points[0].position, here.position, InterpolatedPoints)) {
        InsertPoint({points[0].timeCreated + delay, position,
                     Engine::Lerp(points[0].rotation, here.rotation, delay)});
        delay += interval;
    }
}

void Trail::FadeOut() {
    const float alpha = tint.a - Engine::Time::Delta() / (orgColor.a * time);
    if (alpha > 0)
        SetTint(tint.WithAlpha(alpha));
    else
        pointCount = 0;
}

void Trail::SetTint(Color newTint) {
    tint = newTint;
    if (instanceMaterial)
        instanceMaterial->SetColor(colorName, tint);
}

void Trail::BuildMesh() {
    Engine::MeshData& ribbon = mesh->Edit();
    ribbon.Clear();
    for (const Point& point : std::span(points).first(pointCount)) {
        const float age = Engine::Clamp01(point.TimeAlive() / time);
        const Color color = ColorAt(colors, age);
        const glm::vec3 halfWidth = point.rotation * Engine::Axis::up * (WidthAt(widths, age) / 2);
        // Goes by time of creation, not by distance: 0 at the head and 1 at the oldest point.
        const float u =
            Engine::InverseLerp(points[0].timeCreated, points[pointCount - 1].timeCreated, point.timeCreated);
        const int top = ribbon.AddVertex(point.position + halfWidth, {u, 0}, color);
        const int bottom = ribbon.AddVertex(point.position - halfWidth, {u, 1}, color);
        // Each point adds two vertices, so the second point has 2 and 3 and joins them to 0 and 1.
        // The first has nothing to join.
        if (top > 0)
            ribbon.AddQuad(top, top - 2, bottom - 2, bottom);
    }
}

} // namespace Vornhalt
