#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "framework/Vocabulary.h"
#include "world/level/UpdateListener.h"

namespace Vornhalt {

class Pickup;

/// Base of what moves parts of the pickup on its object by the beats that are left until that pickup's time.
class TimedMotion : public UpdateListener {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateGame(double currentTime, float secondsPerBeat) final;

protected:
    void OnStart() override;
    virtual void Pose(float beatsLeft) = 0;

    std::vector<Ref<Engine::Transform>> movingParts;

private:
    Ref<Pickup> pickup;
};

/// Slides each part between two places, once in two beats.
class TimedPosition final : public TimedMotion {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnLoaded() override;
    void Pose(float beatsLeft) override;

    /// One for each part.
    std::vector<glm::vec3> In;
    std::vector<glm::vec3> Out;
    Engine::Curve tween = Engine::Curve::EaseInOut(0, 0, 1, 1);
};

/// Spins the parts about z, so that they come to rest at the pickup's time.
class TimedRotation final : public TimedMotion {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Pose(float beatsLeft) override;

    /// Turns in a beat.
    float speed = 1;
};

} // namespace Vornhalt
