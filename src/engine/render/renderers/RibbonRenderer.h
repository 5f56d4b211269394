#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

/// Base of lines and trails: a band through some points that turns its face to the camera. Its texture runs
/// along it in u, from 0 at the first point to 1 at the last, and across it in v.
class RibbonRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds WorldBounds() const final;
    void Submit(const View& view, DrawList& list) final;

    /// In world units, whatever the scale of its object.
    float startWidth = 1;
    float endWidth = 1;
    /// Multiplies the width along its length, 0..1, if it has keys.
    Curve widthCurve;
    /// Along its length, 0..1.
    Gradient gradient;

protected:
    /// Adds its points, in the world, to an empty list.
    virtual void ListPoints(std::vector<glm::vec3>& list) const = 0;

private:
    /// The points without those that repeat the one before.
    const std::vector<glm::vec3>& DistinctPoints() const;
    float WidthAt(float share) const;

    mutable std::vector<glm::vec3> points;
    Ref<Mesh> mesh;
};

} // namespace Engine
