/*
 * Builds the mesh of a sprite or a plain rectangle. `Build` first records the sprite in
 * `builtSprite`, which the area, border and slicing steps then read. Round fills become a fan of
 * triangles; the others become up to nine slices, clipped when the fill is partial. `IsStale`
 * compares the record with the sprite fields, so assigning these needs no further call.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/graphics/MeshClipping.h"

namespace Engine {
namespace {

/// Where a rectangle is cut along both axes, from its lower left corner to its upper right.
std::array<glm::vec2, 4> Cuts(const Rect& rect, const Insets& border, glm::vec2 scale) {
    // Only points on the diagonal are kept; a slice takes x from its column's cuts and y from its
    // row's.
    return {rect.Min(), rect.Min() + border.Min() * scale, rect.Max() - border.Max() * scale, rect.Max()};
}

/// The point of the unit square's edge that lies at an angle from its centre, clockwise from the top.
glm::vec2 EdgePoint(float degrees) {
    const glm::vec2 direction(std::sin(degrees * radiansPerDegree), std::cos(degrees * radiansPerDegree));
    // Scaling the longer component to a half puts the point on the edge: 0 degrees gives (0.5, 1),
    // and 45 gives the corner (1, 1).
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

ENGINE_REGISTER(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    const auto markDirty = [this] { MarkDirty(); };
    fields("sprite", sprite);
    fields("border", border);
    fields("borderScale", borderScale, markDirty);
    fields("hollow", isHollow);
    fields("preserveAspect", preservesAspect);
    fields("fill", fill);
    fields("fillAmount", fillAmount, markDirty);
}

Ref<Texture> Image::ShownTexture() const {
    const Sprite* shown = ShownSprite();
    return shown ? shown->texture : nullptr;
}

void Image::SetFillAmount(float amount) {
    if (std::exchange(fillAmount, Clamp01(amount)) != Clamp01(amount))
        MarkDirty();
}

void Image::Build(MeshData& mesh, float) {
    builtSprite = overrideSprite ? overrideSprite : sprite;
    const Rect area = Area();
    // Written as a negation so that a NaN size also leaves the mesh empty.
    if (!(fillAmount > 0 && area.width > 0 && area.height > 0))
        return;
    const Rect uv = builtSprite ? builtSprite->UvRect() : Rect{0, 0, 1, 1};
    // Relies on the round fills being last in `Fill`. They ignore the border and `isHollow`.
    if (fill >= Fill::Clockwise)
        return AddFan(mesh, area, uv);
    AddSlices(mesh, area, uv);
    if (fillAmount < 1)
        ClipTriangles(mesh, 0, FilledPart(area));
}

bool Image::IsStale() const {
    return builtSprite.Get() != ShownSprite();
}

const Sprite* Image::ShownSprite() const {
    return overrideSprite ? overrideSprite.Get() : sprite.Get();
}

Rect Image::Area() const {
    if (!preservesAspect || !builtSprite)
        return RectTransform().LocalRect();
    return FittedArea(builtSprite->Size());
}

Insets Image::Border() const {
    const glm::vec4 own = builtSprite ? builtSprite->border : glm::vec4(0);
    return border.value_or(Insets{own.x, own.y, own.z, own.w});
}

void Image::AddSlices(MeshData& mesh, const Rect& area, const Rect& uv) const {
    // Where the corners do not fit they shrink, evenly so that round ones stay round.
    const Insets insets = Border();
    // The scale at which opposite insets would just meet. Insets of 20 and 20 in a width of 30
    // give 0.75, so each shrinks to 15. Without insets it is infinite, and `borderScale` decides.
    const glm::vec2 room = area.Size() / insets.Total();
    const auto places = Cuts(area, insets, glm::vec2(std::min({borderScale, room.x, room.y})));
    // Turns sprite pixels into texture coordinates: 16 pixels of a 64 pixel sprite that spans 0.5
    // take 0.125.
    const auto uvs = Cuts(uv, insets, builtSprite ? uv.Size() / builtSprite->Size() : glm::vec2(0));

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [=](const std::array<glm::vec2, 4>& cuts) {
                return Rect::FromCorners({cuts[column].x, cuts[row].y},
                                         {cuts[column + 1].x, cuts[row + 1].y});
            };
            const Rect slice = cell(places);
            // Without a border only the middle slice has a size, so the image is one rectangle, or
            // nothing at all when hollow.
            if (slice.width > 0 && slice.height > 0 && !(isHollow && row == 1 && column == 1))
                mesh.AddRect(slice, cell(uvs), color);
        }
    }
}

void Image::AddFan(MeshData& mesh, const Rect& area, const Rect& uv) const {
    constexpr float degreesToCorner = 45;
    const auto add = [&](glm::vec2 point) {
        return mesh.AddVertex({area.Min() + area.Size() * point, 0}, uv.Min() + uv.Size() * point, color);
    };
    const float sweep = 360 * std::min(fillAmount, 1.f);
    const float turn = fill == Fill::Clockwise ? 1 : -1;
    const int center = add(glm::vec2(0.5f));
    add(EdgePoint(0));
    // Steps of 45 degrees put a vertex on each corner passed, which a longer step would cut off. A
    // fill of 0.3 sweeps 108 degrees, with edge points at 0, 45, 90 and 108.
    for (float reached = 0; reached < sweep; reached += degreesToCorner) {
        const int next = add(EdgePoint(turn * std::min(reached + degreesToCorner, sweep)));
        mesh.indices.insert(mesh.indices.end(), {center, next - 1, next});
    }
}

Rect Image::FilledPart(const Rect& area) const {
    // The edge that the fill starts from stays put. For x from 0 to 100 and an amount of 0.25,
    // `Right` keeps 0 to 25 and `Left` keeps 75 to 100.
    const int axis = fill == Fill::Right || fill == Fill::Left ? 0 : 1;
    glm::vec2 min = area.Min();
    glm::vec2 max = area.Max();
    if (fill == Fill::Right || fill == Fill::Up)
        max[axis] = Lerp(min[axis], max[axis], fillAmount);
    else
        min[axis] = Lerp(max[axis], min[axis], fillAmount);
    return Rect::FromCorners(min, max);
}

} // namespace Engine
