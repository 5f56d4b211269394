/*
 * Keeps a coloured mesh and rebuilds it when `CurrentShape` is called and something has changed. A
 * subclass fills the mesh in `Build`, its bounds are measured, and the gradient is then multiplied
 * into the vertex colours. The tint stays out of the mesh, so a fade causes no rebuild.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/render/material/Material.h"

namespace Engine {
namespace {

/// The additive twin of each material that has been asked for, shared so that its users share draws.
struct AdditiveMaterials {
    std::unordered_map<Ref<Material>, Ref<Material>> twins;
};

} // namespace

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("gradientFrom", gradient.from);
    fields("gradientTo", gradient.to);
    fields("gradientHorizontal", gradient.isHorizontal);
    fields("material", material);
    fields("additive", isAdditive);
    fields("raycastTarget", raycastTarget);
}

void Graphic::CrossFadeColor(Color target, float seconds) {
    // Repeating the target of a running fade lets it go on rather than start over. A new target
    // starts from the present tint, and zero seconds reaches it at once.
    if (target != fade.to || seconds <= 0)
        fade = {Tint(), target, Time::Unscaled(), seconds};
}

Color Graphic::Tint() const {
    const float elapsed = Time::Unscaled() - fade.start;
    return elapsed >= fade.seconds ? fade.to : Lerp(fade.from, fade.to, elapsed / fade.seconds);
}

const Graphic::Shape& Graphic::CurrentShape(float pixelScale) {
    const Inputs inputs{color, gradient, pixelScale};
    if (!isDirty && inputs == built && !IsStale())
        return shape;
    // Cleared before `Build`, so that a `MarkDirty` made during it still counts for the next call.
    isDirty = false;
    built = inputs;
    ++shape.version;
    shape.mesh.Clear();
    Build(shape.mesh, pixelScale);

    const Bounds box = shape.mesh.MeasureBounds();
    shape.bounds =
        Rect::FromCorners(glm::vec2(box.center - box.Extents()), glm::vec2(box.center + box.Extents()));
    if (gradient != ColorRamp{})
        ApplyGradient();
    return shape;
}

Ref<Material> Graphic::ShownMaterial() const {
    // A material set by hand wins, and `isAdditive` then has no effect.
    if (material)
        return material;
    const Ref<Material> usual = UsualMaterial();
    if (!isAdditive)
        return usual;
    Ref<Material>& twin = Global<AdditiveMaterials>().twins[usual];
    if (!twin) {
        twin = usual->Copy(*usual);
        twin->stateChanges.blend = Blend::Additive;
    }
    return twin;
}

Ref<Material> Graphic::UsualMaterial() const {
    return Material::Default();
}

void Graphic::ApplyGradient() {
    const Rect area = GradientArea(shape.bounds);
    for (int i = 0; i < shape.mesh.VertexCount(); ++i) {
        const glm::vec3 position = shape.mesh.positions[i];
        // Vertical ramps run downwards: in an area from 0 to 100, a vertex at y 75 lies 0.25
        // along.
        const float along = gradient.isHorizontal ? InverseLerp(area.x, area.Max().x, position.x)
                                                  : InverseLerp(area.Max().y, area.y, position.y);
        shape.mesh.colors[i] = shape.mesh.colors[i] * Lerp(gradient.from, gradient.to, along);
    }
}

Rect Graphic::FittedArea(glm::vec2 contentSize) const {
    const Rect rect = RectTransform().LocalRect();
    // Content of 50 x 50 in a rectangle of 200 x 100 has ratios 4 and 2; the smaller gives 100 x
    // 100. Neither side of the content may be zero.
    const glm::vec2 ratio = rect.Size() / contentSize;
    const glm::vec2 size = contentSize * std::min(ratio.x, ratio.y);
    const glm::vec2 pivot = RectTransform().Pivot();
    return Rect::FromCorners(-pivot * size, (1.f - pivot) * size);
}

} // namespace Engine
