#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Places its children in equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    SizeWish Measure(int axis) override;
    void Arrange(int axis) override;

    glm::vec2 Spacing() const { return spacing; }

private:
    /// How many columns and rows that many children take.
    glm::ivec2 Shape(int count) const;
    float Extent(glm::ivec2 shape, int axis) const;

    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    int columns = 0; ///< 0 for as many as fit.
};

} // namespace Engine
