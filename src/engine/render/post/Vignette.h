#pragma once

#include "engine/render/post/PictureFilter.h"

namespace Engine {

/// Darkens the corners.
class Vignette final : public PostEffect {
public:
    void Describe(Fields& fields) override;
    bool HasEffect() const override;
    void Render(const FilterContext& context) override;

    /// How much of the colour the very corners get, 0..1.
    float intensity = 0.4f;
    /// How far towards the centre it reaches, 0..1.
    float smoothness = 0.6f;
    Color color = Color::black;
};

} // namespace Engine
