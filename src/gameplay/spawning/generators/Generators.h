#pragma once

#include "engine/math/Vector.h"
#include "gameplay/spawning/generators/GeneratorSettings.h"

namespace Vornhalt {

/// Puts notes in the three sub-lanes of the tunnel's faces.
class GeneratorListPattern final : public GeneratorSettings {
    void GenerateNote(const Strum& note, float yOffset) override;
};

/// Puts notes in the four lanes of the road.
class GeneratorBounce final : public GeneratorSettings {
public:
    static constexpr float TRACK_WIDTH = 13.48f;
    static constexpr float LANE_WIDTH = TRACK_WIDTH / 3;

    void Describe(Engine::Fields& fields) override;
    Vornhalt::SteerMode SteerMode() const override { return SteerMode::Coast; }

    /// How long the ship stays in the air.
    float JumpLengthInBeats = 1;

private:
    void GenerateNote(const Strum& note, float yOffset) override;
};

/// Makes an air note of every note but the strums.
class GeneratorFreefly final : public GeneratorSettings {
public:
    void Describe(Engine::Fields& fields) override;
    Vornhalt::SteerMode SteerMode() const override { return SteerMode::Fly; }

private:
    void GenerateNote(const Strum& note, float yOffset) override;

    /// Has no effect: the track's corridor says where air notes lie.
    glm::vec2 Spread{8};
};

/// Generates beat lines and no notes.
class GeneratorGoodAndBadPattern final : public GeneratorSettings {
public:
    void Describe(Engine::Fields& fields) override;

private:
    float ChanceOfDoubleBad = 0.5f;
};

} // namespace Vornhalt
