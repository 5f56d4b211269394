#pragma once

#include "engine/physics/Collider.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

class Spline;

/// Lays copies of a template along a spline, every 5 units and a unit below it, once before its first update.
/// The copies stand on their own, with no parent.
class SpawnObjectsAlongSpline final : public Engine::Component {
public:
    static constexpr float spacing = 5;

    void Describe(Engine::Fields& fields) override;

    Ref<Engine::Transform> template_;
    Ref<Spline> spline;

private:
    void OnStart() override;
};

/// A trigger that eases the speed scale of a walker flying through it, on an object tagged "Player".
class SpeedScaleTrigger final : public Engine::Component, public Engine::TriggerListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    float SpeedScale = 1;
};

/// For authoring: the distance along a spline of the point nearest to this object.
class SplineFindClosestPoint final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Finds it anew, and gives the point on the spline.
    glm::vec3 FindClosestPoint();

    Ref<Spline> spline;
    /// The last distance found.
    float z = 0;
};

} // namespace Vornhalt
