/*
 * Fakes motion by pushing the older points of a line against a set velocity on each update, while
 * the first point stays on the object. Every point but the first has an entry in `spawnTimes`, in
 * the same order, so both lists have to grow and shrink together.
 */
#include "world/trails/TrailMovement.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(TrailMovement);

void TrailMovement::Describe(Engine::Fields& fields) {
    fields("lifetime", lifetime);
    fields("minimumVertexDistance", minimumVertexDistance);
    fields("velocity", velocity);
}

void TrailMovement::OnCreate() {
    line = Owner().GetComponent<Engine::LineRenderer>();
    line->useWorldSpace = true;
    line->positions = {Transform().Position()};
}

void TrailMovement::OnUpdate() {
    // The oldest is last. The object's own point has no spawn time, so this loop can't remove it.
    while (!spawnTimes.empty() && spawnTimes.back() + lifetime < Engine::Time::Now())
        RemovePoint();

    std::vector<glm::vec3>& points = line->positions;
    for (glm::vec3& point : points)
        point -= velocity * Engine::Time::Delta();
    const glm::vec3 here = points[0] = Transform().Position();
    if (points.size() < 2 || glm::distance(here, points[1]) > minimumVertexDistance)
        AddPoint(here);
}

void TrailMovement::AddPoint(glm::vec3 position) {
    line->positions.insert(line->positions.begin() + 1, position);
    spawnTimes.insert(spawnTimes.begin(), Engine::Time::Now());
}

void TrailMovement::RemovePoint() {
    line->positions.pop_back();
    spawnTimes.pop_back();
}

} // namespace Vornhalt
