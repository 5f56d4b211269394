#pragma once

#include "engine/render/post/PictureFilter.h"

namespace Engine {

/// Blurs what is nearer or farther than the focus of the perspective camera on its object.
class DepthOfField final : public ImageEffect {
public:
    void Describe(Fields& fields) override;
    bool HasEffect() const override;
    void Render(const FilterContext& context) override;

    /// What is sharp; without it, whatever is at `focusDistance`.
    Ref<Engine::Transform> focus;
    float focusDistance = 10;
    /// The widest blur in front of and behind the focus, in pixels of a picture that is 720 high.
    float nearRadius = 6;
    float farRadius = 6;
};

} // namespace Engine
