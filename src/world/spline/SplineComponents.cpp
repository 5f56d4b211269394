/*
 * Lays objects along a spline, eases a walker's speed scale from a trigger, and finds the spline
 * distance nearest to an object. The three components work apart from one another; the first and
 * the last use their spline untested, so it must be set.
 */
#include "world/spline/SplineComponents.h"

#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "world/level/Tags.h"
#include "world/spline/Spline.h"
#include "world/walker/Walker.h"

namespace Vornhalt {

ENGINE_REGISTER(SpawnObjectsAlongSpline);
ENGINE_REGISTER(SpeedScaleTrigger);
ENGINE_REGISTER(SplineFindClosestPoint);

void SpawnObjectsAlongSpline::Describe(Engine::Fields& fields) {
    fields("template", template_);
    fields("spline", spline);
}

void SpawnObjectsAlongSpline::OnStart() {
    // A length of 3000 gives 600 copies, at 0, 5 and so on to 2995; none is laid at 3000, where
    // the closed path is back at its start.
    for (float a = 0; a < spline->path.totalLength; a += spacing) {
        // The unit below is measured against the path's own up, so it leans with a banked path.
        const PositionAndOrientation pose = spline->GetSplineTransformWithXYOffset({0, -1, a});
        const Ref<Engine::Transform> copy = Engine::Instantiate(template_);
        copy->SetPosition(pose.position);
        copy->SetLocalRotation(pose.quaternion);
    }
}

void SpeedScaleTrigger::Describe(Engine::Fields& fields) {
    fields("SpeedScale", SpeedScale);
}

void SpeedScaleTrigger::OnTriggerEnter(Engine::Collider& other) {
    // The tag has to be on the collider's own object, while the walker may sit further up.
    if (other.Owner().tag != Tags::player)
        return;
    if (const Ref<Walker> walker = other.Owner().GetComponentInParent<Walker>())
        walker->LerpSpeedScale(SpeedScale);
}

void SplineFindClosestPoint::Describe(Engine::Fields& fields) {
    fields("spline", spline);
}

glm::vec3 SplineFindClosestPoint::FindClosestPoint() {
    z = spline->GetClosestZPositionToWorld(Transform().Position());
    return spline->GetPosition(z);
}

} // namespace Vornhalt
