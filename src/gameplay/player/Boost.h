#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <span>

namespace Engine {
class AudioMixerSnapshot;
}

namespace Vornhalt::Modules::AudioModules {
class AudioItem;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class Steering;

/// What a boost does to the ship: speed, field of view, sounds, effects and rumble. When one starts and ends
/// is up to the `BattleHandler`.
class Boost final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ActivateBoost(Steering& steering);
    void DeactivateBoost(Tovrask::Player& player, bool playEffects);
    /// Ends a running boost silently.
    void Reset(Tovrask::Player& player);
    /// Drives the speed and the field of view during a boost, and lets them settle after it.
    void UpdateBoost(Steering& steering);

    void PlaySfx_BoostReady() const;
    void PlaySfx_BoostFill() const;
    void PlayStrumComplete() const;

    /// Takes the camera to a new field of view and shake within a second, and sets how far boosts widen it.
    void ChangeGroundEffect(Steering& steering, float groundFOV, float boostFOV, float baseShake);
    /// The first of those that are nearest in x and y. Throws when there are none.
    static glm::vec3 GetClosestXY(std::span<const glm::vec3> availPositions, glm::vec3 localPosition);

    bool isBoosting = false;
    /// In song time.
    double boostStartedAtTime = 0;
    /// Degrees at the height of `fieldOfView`.
    float fieldOfViewAmount = 0;

private:
    using Sound = Ref<Modules::AudioModules::AudioItem>;

    static void PlayMeterSound(Sound sound);
    void RestoreMixer(float fadeSeconds) const;

    Sound SfxBoost;
    Sound SfxBoostDeactivate;
    Sound SfxBoostReady;
    Sound SfxBoostFill;
    Sound SfxStrumComplete;
    Ref<Engine::AudioMixerSnapshot> defaultSnapshot;

    // Both curves run over the seconds since the boost began.
    Engine::Curve speedCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Curve fieldOfView = Engine::Curve::Linear(0, 1, 1, 0);
    /// Units a second at the height of `speedCurve`.
    float speedBoost = 10;
};

} // namespace Vornhalt
