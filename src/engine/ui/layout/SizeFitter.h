#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Gives its rectangle the preferred width or height of the text or layout group on it.
class SizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void Arrange(int axis) override;

private:
    bool fits[2] = {};
};

} // namespace Engine
