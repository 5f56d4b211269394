/*
 * Records the places of its object as timed marks and lists them newest first, so the band begins
 * at the object. Each late update adds the present place while emitting, and then drops what has
 * outlived `time`.
 */
#include "engine/render/renderers/TrailRenderer.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("time", time);
    fields("minVertexDistance", minVertexDistance);
    fields("emitting", emitting);
    fields.AddMethod("Clear", this, &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    if (emitting)
        Follow();
    Shorten();
}

void TrailRenderer::Follow() {
    const std::size_t count = marks.size();
    // The last mark is provisional until it is far enough from the one before. With a distance of
    // 0.1, the places 0, 0.06 and 0.12 leave marks at 0 and 0.12.
    if (count >= 2 &&
        glm::distance(marks[count - 1].position, marks[count - 2].position) <= minVertexDistance)
        marks.pop_back();
    marks.push_back({Transform().Position(), Time::Now()});
}

void TrailRenderer::Shorten() {
    const float oldest = Time::Now() - time;
    auto kept = std::ranges::upper_bound(marks, oldest, {}, &Mark::moment);
    // The tail slides towards the next point instead of jumping to it.
    if (kept != marks.begin() && kept != marks.end()) {
        // Moves the last expired mark to the place for `oldest`: between moments 2 and 4, an
        // `oldest` of 3 puts it halfway.
        const Mark next = *kept--;
        *kept = {Lerp(kept->position, next.position, InverseLerp(kept->moment, next.moment, oldest)), oldest};
    }
    marks.erase(marks.begin(), kept);
}

void TrailRenderer::ListPoints(std::vector<glm::vec3>& list) const {
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
        list.push_back(mark->position);
}

} // namespace Engine
