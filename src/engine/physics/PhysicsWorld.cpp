/*
 * Finds which colliders have begun or ceased to touch and tells the listeners on their objects. In
 * a fixed step, Run drops what has ended, follows the bodies to where they are now, compares
 * pairs, settles the contacts and only then calls listeners. Bodies keep their shape of the last
 * step, for sweeping and for skipping pairs at rest, while Raycast asks for the current shapes and
 * so works between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Guarded.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

ENGINE_SYSTEM(PhysicsWorld);

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    return Global<PhysicsWorld>().Raycast(ray, length, layers);
}

bool PhysicsWorld::Presence::HasEnded() const {
    // A collider that was disabled and enabled again has a new spell, so its old entry has ended
    // although it is enabled.
    return !collider || collider->spell != spell || !collider->IsActiveAndEnabled();
}

void PhysicsWorld::Add(Collider& collider) {
    collider.spell = ++lastSpell;
    bodies.push_back({{collider, collider.spell}});
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float length, LayerMask layers) const {
    std::optional<RaycastHit> nearest;
    for (const Body& body : bodies) {
        const Ref<Collider> collider = body.presence.collider;
        if (body.presence.HasEnded() || !layers.Contains(collider->Owner().layer))
            continue;
        const std::optional<float> distance = EntryDistance(ray, collider->WorldSolid());
        // The length shrinks to the nearest hit so far, which rules out farther ones; of two at
        // the same distance, the later body wins.
        if (distance && *distance <= length) {
            length = *distance;
            nearest = {collider, ray.PointAt(length), length};
        }
    }
    return nearest;
}

void PhysicsWorld::Run(Phase phase) {
    if (phase != Phase::FixedStep)
        return;
    std::erase_if(bodies, [](const Body& body) { return body.presence.HasEnded(); });
    std::erase_if(contacts,
                  [](const Contact& pair) { return pair.first.HasEnded() || pair.second.HasEnded(); });
    for (Body& body : bodies)
        Follow(body);
    FindEntries();
    FindExits();
    // Entries go in after FindExits, which tests present positions only. A body that flew right
    // through another thus enters in this step and exits in the next.
    contacts.insert(contacts.end(), entries.begin(), entries.end());

    const auto report = [this](const std::vector<Contact>& pairs, Message message) {
        for (const auto& [first, second] : pairs) {
            Tell(first, second, message);
            Tell(second, first, message);
        }
    };
    // Listeners come last: one that enables a collider makes Add lengthen bodies, and by now no
    // loop runs over it.
    report(exits, &TriggerListener::OnTriggerExit);
    report(entries, &TriggerListener::OnTriggerEnter);
}

void PhysicsWorld::Follow(Body& body) {
    Collider& collider = *body.presence.collider;
    const Solid solid = collider.WorldSolid();
    const bool isTeleporting = std::exchange(collider.isTeleporting, false);
    body.travel = body.solid && !isTeleporting ? CenterOf(solid) - CenterOf(*body.solid) : glm::vec3(0);
    if (glm::length(body.travel) > Collider::longestSweep)
        body.travel = glm::vec3(0);
    body.hasChanged = body.solid != solid || body.isTrigger != collider.isTrigger;
    body.solid = solid;
    body.isTrigger = collider.isTrigger;

    const Bounds bounds = BoundsOf(solid);
    // A move of 3 along x that ends with bounds from 9 to 11 sweeps 6 to 11, and a move of -3
    // sweeps 9 to 14.
    body.sweptMin = bounds.Min() - glm::max(body.travel, 0.f);
    body.sweptMax = bounds.Max() - glm::min(body.travel, 0.f);
}

void PhysicsWorld::FindEntries() {
    entries.clear();
    for (std::size_t changed = 0; changed < bodies.size(); ++changed) {
        if (!bodies[changed].hasChanged)
            continue;
        // An earlier body that has changed has already met this one in its own turn. Both loops
        // pass the lower index first, so a pair keeps its order and TestPair can find it in
        // contacts.
        for (std::size_t earlier = 0; earlier < changed; ++earlier)
            if (!bodies[earlier].hasChanged)
                TestPair(bodies[earlier], bodies[changed]);
        for (std::size_t later = changed + 1; later < bodies.size(); ++later)
            TestPair(bodies[changed], bodies[later]);
    }
}

void PhysicsWorld::TestPair(const Body& first, const Body& second) {
    const bool areNear = glm::all(glm::lessThanEqual(first.sweptMin, second.sweptMax)) &&
                         glm::all(glm::lessThanEqual(second.sweptMin, first.sweptMax));
    if (!areNear || !(first.isTrigger || second.isTrigger))
        return;
    const Contact contact{first.presence, second.presence};
    // Only the difference of the two moves matters, so the second solid is taken as standing
    // still.
    if (&contact.first.collider->Owner() != &contact.second.collider->Owner() &&
        std::ranges::count(contacts, contact) == 0 &&
        Overlap(*first.solid, *second.solid, first.travel - second.travel))
        entries.push_back(contact);
}

void PhysicsWorld::FindExits() {
    exits.clear();
    std::erase_if(contacts, [this](const Contact& contact) {
        if (Overlap(contact.first.collider->WorldSolid(), contact.second.collider->WorldSolid()))
            return false;
        exits.push_back(contact);
        return true;
    });
}

void PhysicsWorld::Tell(const Presence& own, const Presence& other, Message message) {
    if (own.HasEnded())
        return;
    const std::span<const Ref<Component>> components = own.collider->Owner().Components();
    // Copied because a listener may change the components of its object while they are being told.
    // It may also destroy the other collider, which is why that is checked for each listener.
    audience.assign(components.begin(), components.end());
    for (const Ref<Component>& component : audience)
        if (auto* listener = component.GetAs<TriggerListener>(); listener && other.collider)
            Guarded(component.Get(), "a trigger", [&] { (listener->*message)(*other.collider); });
}

} // namespace Engine
