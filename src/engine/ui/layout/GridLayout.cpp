/*
 * Measures and places children in equal cells. Both steps take their column and row counts from
 * Shape, which reads the rectangle's current width, so the width has to be settled before the
 * height is measured or arranged.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeInfo.h"

namespace Engine {

ENGINE_REGISTER(GridLayout);

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    const auto markDirty = [this] { MarkLayoutDirty(); };
    fields("cellSize", cellSize, markDirty);
    fields("spacing", spacing, markDirty);
    fields("columns", columns, markDirty);
}

SizeWish GridLayout::Measure(int axis) {
    const float length = Extent(Shape(std::ssize(CollectMembers())), axis) + padding.Total()[axis];
    return {length, length, 0};
}

void GridLayout::Arrange(int axis) {
    const auto members = CollectMembers();
    const glm::ivec2 shape = Shape(std::ssize(members));
    const float start = AlignedStart(axis, Room(axis) - Extent(shape, axis));
    for (int i = 0; i < std::ssize(members); ++i) {
        const int cell = axis == 0 ? i % shape.x : i / shape.x;
        Place(*members[i], axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

glm::ivec2 GridLayout::Shape(int count) const {
    constexpr float tolerance = 1e-3f;
    // A row of n cells has n - 1 gaps, so one gap is added to the room before dividing: a room of
    // 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The tolerance keeps rounding from
    // losing a column that fits exactly.
    const int fitting = FloorToInt((Room(0) + spacing.x + tolerance) / (cellSize.x + spacing.x));
    const int width = std::max(1, std::min(columns > 0 ? columns : fitting, count));
    // Rounds up, so 7 children in 3 columns take 3 rows.
    return {width, (count + width - 1) / width};
}

float GridLayout::Extent(glm::ivec2 shape, int axis) const {
    // Without children there are 0 rows, and taking off the last gap would give a negative height.
    return std::max(0.f, shape[axis] * (cellSize + spacing)[axis] - spacing[axis]);
}

} // namespace Engine
