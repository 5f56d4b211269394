#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Animator;
}

namespace Vornhalt {

class HUDMeter;

namespace Tovrask {
class Player;
}

/// Keeps two fill meters at the player's tier meter and at the share of the song that has been played.
class HUDGauges final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(Tovrask::Player& owner) { player = owner; }

private:
    void OnUpdate() override;

    Ref<HUDMeter> tierMeter;
    Ref<HUDMeter> songMeter;
    Ref<Engine::Animator> tierAnimator; ///< Gets the tier as "Level".
    Ref<Tovrask::Player> player;
};

} // namespace Vornhalt
