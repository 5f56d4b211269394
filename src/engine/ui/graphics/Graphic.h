#pragma once

#include "engine/render/mesh/MeshData.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

class Material;
class Texture;

/// Base of what a canvas draws. Its mesh is rebuilt only when it is about to be seen and has changed.
class Graphic : public UiComponent {
public:
    /// Two colours that multiply the graphic's own, from its top (or left) to its other end.
    struct ColorRamp {
        Color from = Color::white;
        Color to = Color::white;
        bool isHorizontal = false;

        bool operator==(const ColorRamp&) const = default;
    };

    /// Its triangles in its own space, coloured but not tinted.
    struct Shape {
        MeshData mesh;
        Rect bounds;
        std::uint32_t version = 0;
    };

    void Describe(Fields& fields) override;
    bool CatchesPointer() const override { return raycastTarget; }

    /// Moves the tint, which multiplies `color`, from where it is to a new value over unscaled seconds.
    void CrossFadeColor(Color target, float seconds);
    Color Tint() const;

    /// For a canvas with that many screen pixels to a unit.
    const Shape& CurrentShape(float pixelScale);
    /// As `CurrentShape` last gave it.
    const Shape& BuiltShape() const { return shape; }
    Ref<Material> ShownMaterial() const;
    virtual Ref<Texture> ShownTexture() const = 0;

    Color color = Color::white;
    ColorRamp gradient;
    /// In place of the usual one.
    Ref<Material> material;
    /// Adds light instead of covering what is behind.
    bool isAdditive = false;
    bool raycastTarget = false;

protected:
    /// Fills the empty mesh, with colours for all vertices.
    virtual void Build(MeshData& mesh, float pixelScale) = 0;
    /// Whether the mesh is out of date for a reason that nobody announces.
    virtual bool IsStale() const { return false; }
    virtual Ref<Material> UsualMaterial() const;
    /// What the gradient spans.
    virtual Rect GradientArea(const Rect& /*meshBounds*/) const { return RectTransform().LocalRect(); }

    void MarkDirty() { isDirty = true; }
    void OnResized() override { MarkDirty(); }
    /// The largest part of its rectangle that has the content's shape, placed by the pivot.
    Rect FittedArea(glm::vec2 contentSize) const;

private:
    /// What the mesh was built for.
    struct Inputs {
        Color color;
        ColorRamp gradient;
        float pixelScale = 0;

        bool operator==(const Inputs&) const = default;
    };

    void ApplyGradient();

    Shape shape;
    Inputs built;
    bool isDirty = true;

    struct {
        Color from = Color::white;
        Color to = Color::white;
        float start = 0;
        float seconds = 0;
    } fade;
};

} // namespace Engine
