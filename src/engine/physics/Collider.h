#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;

/// A component that hears of the contacts of the colliders on its object, also while it is disabled.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Not for a contact that ends because one of the two is disabled or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// A shape that moves with its transform and stops nothing. Rays hit it, and after each fixed step two that
/// touch are reported if at least one is a trigger. The way that it came since the last step counts too.
class Collider : public Component {
public:
    /// A move of more units than this in one step is a teleport.
    static constexpr float longestSweep = 8;

    void Describe(Fields& fields) override;

    virtual Solid WorldSolid() const = 0;

    /// Makes its move of this step a teleport: it touches nothing on the way.
    void Teleport() { isTeleporting = true; }

    /// In its own space.
    glm::vec3 center{0};
    bool isTrigger = false;

private:
    friend class PhysicsWorld;

    void OnEnable() final;

    /// Tells each of its spells of being enabled from all others.
    std::uint64_t spell = 0;
    bool isTeleporting = false;
};

/// Its radius grows with the largest part of its scale.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Solid WorldSolid() const override;

    float radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Solid WorldSolid() const override;

    glm::vec3 size{1};
};

} // namespace Engine
