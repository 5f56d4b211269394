#pragma once

#include "engine/render/post/PictureFilter.h"

namespace Engine {

/// Smooths stepped edges by blurring along them.
class Antialiasing final : public PostEffect {
public:
    bool HasEffect() const override;
    void Render(const FilterContext& context) override;
};

} // namespace Engine
