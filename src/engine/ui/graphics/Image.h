#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <optional>

namespace Engine {

class Sprite;

/// Which way an image grows with its fill amount. The round ones start at the top, and are never sliced.
enum class Fill { Right, Up, Left, Down, Clockwise, Anticlockwise };

/// Shows a sprite in its rectangle, or without one a plain colour. A sprite with a border is sliced: its
/// corners keep their size and the rest stretches.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    Ref<Texture> ShownTexture() const override;

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    Ref<Sprite> sprite;
    /// Shown in place of `sprite` while it is set.
    Ref<Sprite> overrideSprite;

private:
    void Build(MeshData& mesh, float pixelScale) override;
    bool IsStale() const override;

    const Sprite* ShownSprite() const;
    Rect Area() const;
    Insets Border() const;
    void AddSlices(MeshData& mesh, const Rect& area, const Rect& uv) const;
    void AddFan(MeshData& mesh, const Rect& area, const Rect& uv) const;
    Rect FilledPart(const Rect& area) const;

    std::optional<Insets> border; ///< In the sprite's pixels, in place of its own.
    float borderScale = 1;        ///< Units to one of those pixels.
    bool isHollow = false;
    bool preservesAspect = false;
    Fill fill = Fill::Right;
    float fillAmount = 1;
    Ref<Sprite> builtSprite;
};

} // namespace Engine
