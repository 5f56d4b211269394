#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/System.h"

namespace Engine {

/// Knows the enabled colliders and which of them touch. Only pairs of which one has changed are tested.
class PhysicsWorld final : public System {
public:
    void Add(Collider& collider);
    std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers) const;

    void Run(Phase phase) override;

private:
    /// A collider until it is next disabled.
    struct Presence {
        Ref<Collider> collider;
        std::uint64_t spell = 0;

        bool HasEnded() const;
        bool operator==(const Presence&) const = default;
    };

    struct Body {
        Presence presence;
        std::optional<Solid> solid; ///< As of the last step.
        glm::vec3 travel{0};
        glm::vec3 sweptMin{0};
        glm::vec3 sweptMax{0};
        bool isTrigger = false;
        bool hasChanged = false;
    };

    struct Contact {
        Presence first;
        Presence second;

        bool operator==(const Contact&) const = default;
    };

    using Message = void (TriggerListener::*)(Collider&);

    static void Follow(Body& body);
    void FindEntries();
    void TestPair(const Body& first, const Body& second);
    void FindExits();
    void Tell(const Presence& own, const Presence& other, Message message);

    std::vector<Body> bodies;
    std::vector<Contact> contacts;
    std::vector<Contact> entries;
    std::vector<Contact> exits;
    std::vector<Ref<Component>> audience;
    std::uint64_t lastSpell = 0;
};

} // namespace Engine
