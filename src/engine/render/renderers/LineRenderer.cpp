/*
 * Gives the ribbon base class a fixed list of points, in world space whichever space they were
 * written in.
 */
#include "engine/render/renderers/LineRenderer.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    RibbonRenderer::Describe(fields);
    fields("positions", positions);
    fields("useWorldSpace", useWorldSpace);
    fields("loop", loop);
}

void LineRenderer::ListPoints(std::vector<glm::vec3>& list) const {
    for (const glm::vec3& position : positions)
        list.push_back(useWorldSpace ? position : Transform().TransformPoint(position));
    // An exact copy of the first point is what `RibbonRenderer` takes as the sign of a closed
    // line.
    if (loop && !list.empty())
        list.push_back(list.front());
}

} // namespace Engine
