#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

namespace Engine {

/// A band through given points.
class LineRenderer final : public RibbonRenderer {
public:
    void Describe(Fields& fields) override;

    std::vector<glm::vec3> positions;
    /// Otherwise the positions are in the space of its object.
    bool useWorldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;

private:
    void ListPoints(std::vector<glm::vec3>& list) const override;
};

} // namespace Engine
