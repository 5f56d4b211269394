#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <string>

// What test scenes place, to try one part of the game by hand.

namespace Engine {
class Animator;
class BoxCollider;
class EventSystem;
class SphereCollider;
} // namespace Engine

namespace Vornhalt {

class UIList;
class UIScrollableElement;

namespace Level {
class ChunkController;
}

/// Sets an animator's trigger each time a key goes down.
class TestAnimatorTrigger final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Key key = Engine::Key::Space;
    Ref<Engine::Animator> animator;
    std::string TriggerName = "NameHere";

private:
    void OnUpdate() override;
};

/// Shows whether a box and a sphere overlap: the point tested in yellow, the box in green or red.
class TestOverlap final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Engine::SphereCollider> sphere;
    Ref<Engine::BoxCollider> box;

private:
    void OnUpdate() override;
};

/// Fills a list with the numbers 1 to 30, which scrolls to follow the selection.
class TestScrollable final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Engine::EventSystem> eventSystem;

private:
    void OnStart() override;

    Ref<UIList> list;
    Ref<UIScrollableElement> scrollContent;
};

/// Rides along a chunk's spline, round and round, while `start` is set.
class script final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool start = false;
    /// Units a second.
    float speed = 20;
    Ref<Level::ChunkController> controller;
    /// Along the chunk.
    float current = 0;

private:
    void OnUpdate() override;
};

/// Marks a place with a ball.
class Placement final : public Engine::Component {
private:
    void OnUpdate() override;
};

/// Somewhere to try things out.
class Sandbox final : public Engine::Component {};

} // namespace Vornhalt
