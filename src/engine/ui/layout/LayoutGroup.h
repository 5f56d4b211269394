#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/layout/Layout.h"

#include <span>

namespace Engine {

/// Base of the layouts that place their object's active children, from the top left.
class LayoutGroup : public LayoutController {
public:
    void Describe(Fields& fields) override;

protected:
    /// The children that take part. Valid until the next call.
    std::span<const Ref<Engine::RectTransform>> CollectMembers();
    /// The rectangle's length less the padding.
    float Room(int axis) const;
    /// How far from the left or top of that room something starts when this much of it stays free.
    float AlignedStart(int axis, float free) const;
    void Place(Engine::RectTransform& member, int axis, float start, float length) const;

    Insets padding;

private:
    void OnChildrenChanged() override { MarkLayoutDirty(); }

    Alignment alignment = Alignment::TopLeft;
    std::vector<Ref<Engine::RectTransform>> members;
};

} // namespace Engine
