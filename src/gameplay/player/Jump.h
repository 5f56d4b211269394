#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class AudioSource;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

/// Lifts the ship along a curve when it runs over a jump note in a Bounce section.
class Jump final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Reset();
    /// Takes off, also from the air. The time is the song's, plus the video latency.
    void ExecuteJump(double jumpTime);
    /// Sets the ship's height for this update.
    void HandleJump();

    /// 0 at take-off and 1 on landing; it runs on from there.
    double GetPercentInJump() const;
    /// Whether a boost began near enough to now to make the jump a higher one.
    bool BoostStartedWithinWindow() const;

    /// Seconds in the air.
    float jumpDuration = 2;
    /// How many times as long a boost jump lasts.
    int jumpDurationMultiplier = 1;
    bool isJumping = false;

private:
    static constexpr double longAgo = -1000;

    void OnCreate() override;

    bool EarnsBoostJump() const;
    /// How much of its height the jump keeps at its present tilt.
    float UpdateTilt();
    float HeightInAir(float progress);
    float HeightAfterLanding(float progress);
    void PlayLanding() const;

    /// How fast the tilt follows the stick.
    float jumpSteer = 1;
    /// The height over the jump's progress. What it has beyond 1 is the landing; without that, none is shown.
    Engine::Curve jumpCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float jumpHeight = 2;
    Ref<Engine::AudioSource> JumpSound;
    glm::vec3 BoostJumpScale{1, 1.5f, 1};

    Ref<Tovrask::Player> player;
    /// The tilt, from -1 to 1.
    float jumpDir = 0;
    double jumpStart = longAgo;
    bool isBoostJump = false;
};

} // namespace Vornhalt
