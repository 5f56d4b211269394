#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Where the children of a row or column get their width, or their height.
enum class ChildSize {
    Own,       ///< From their rectangles.
    Preferred, ///< From their wishes; one without any keeps its own.
    Fill,      ///< The same, and all share the room that is left.
};

/// Places its children one after another.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    SizeWish Measure(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : mainAxis(mainAxis) {}

private:
    SizeWish WishOf(const Engine::RectTransform& member, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    const int mainAxis;
    float spacing = 0;
    ChildSize childSizes[2] = {};
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

} // namespace Engine
