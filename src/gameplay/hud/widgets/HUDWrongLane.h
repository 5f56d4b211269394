#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

namespace Tovrask {
class Player;
}

/// In a tunnel, points the way to the lane of the next note while the ship is in another.
class HUDWrongLane final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(Tovrask::Player& owner);
    /// Hides both arrows.
    void Reset() { ShowArrow(0); }

    /// The way round the tunnel to the wanted lane: -1 left, 1 right, and 0 when there is none or the ship is
    /// in it or has only just left it.
    static int DirectionTo(int wantedLane, int lane, int previousLane);

private:
    void OnUpdate() override;
    void ShowArrow(int direction);

    Ref<Engine::SceneObject> leftObject;
    Ref<Engine::SceneObject> rightObject;
    Ref<Tovrask::Player> player;
};

} // namespace Vornhalt
