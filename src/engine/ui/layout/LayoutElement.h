#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// States the size that its object wants in a layout, or keeps the object out of it.
class LayoutElement final : public UiComponent {
public:
    void Describe(Fields& fields) override;
    SizeWish Measure(int axis) override { return wishes[axis]; }

    bool IgnoresLayout() const { return ignoresLayout && IsEnabled(); }

    void SetMinHeight(float height) { Set(wishes[1].min, height); }

private:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void Set(float& wish, float value);

    SizeWish wishes[2];
    bool ignoresLayout = false;
};

} // namespace Engine
