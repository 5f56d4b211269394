#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

class Walker;

/// Sends its object off along the track ahead of a player, and switches it off after a while. The object
/// needs a `Walker` of its own.
class LevelUpItemWalker final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Also starts it afresh.
    void StartWalk(Ref<Walker> player);

private:
    void OnCreate() override;
    void OnLateUpdate() override { Step(); }
    void Step();

    float startOffset = 10;
    /// How fast the player catches up with it, in units a second.
    float speed = -45;
    float duration = 2;

    float distanceToPlayer = 0;
    Ref<Walker> walker;
    Ref<Walker> playerWalker;
    float timeLeft = 0;
};

} // namespace Vornhalt
