#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Ray.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace Engine {

class Random;

/// A number that each particle draws for itself, written "0.5 2", or "1" when it is the same for all.
struct RandomRange {
    RandomRange(float value = 0) : from(value), to(value) {}
    RandomRange(float from, float to) : from(from), to(to) {}

    /// Throws `std::invalid_argument`.
    static RandomRange Parse(std::string_view text);

    float Draw(Random& random) const;

    float from;
    float to;
};

/// Many particles at one moment of the cycle, written "time count".
struct ParticleBurst {
    float time = 0;
    int count = 0;

    /// Throws `std::invalid_argument`.
    static ParticleBurst Parse(std::string_view text);
};

enum class EmitterShape {
    Sphere, ///< Outwards.
    Circle, ///< Outwards in the plane of x and y.
    Cone,   ///< From such a circle along z, fanning out.
    Box,    ///< Along z.
};

enum class ParticleFacing {
    Camera,
    Velocity, ///< Towards the camera, with its length along its way.
    Emitter,  ///< Flat in the emitter's plane of x and y.
};

/// All that is authored of a particle system; docs/content/particles.md explains each field.
struct ParticleSettings {
    void Describe(Fields& fields);

    /// Where a particle starts and which way it goes, in the emitter's space.
    Ray DrawStart(Random& random) const;

    float duration = 1;
    float delay = 0;
    bool looping = false;
    bool prewarm = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    Space space = Space::Local;

    /// While it is off the cycle runs on, but gives no particles.
    bool emits = true;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Sphere;
    RandomRange radius = 0;
    float angle = 25;
    glm::vec3 box{1};

    RandomRange lifetime = 1;
    RandomRange speed = 0;
    RandomRange size = 1;
    RandomRange rotation = 0;
    RandomRange spin = 0;
    /// Of the particles that are born from now on.
    Color startColor = Color::white;
    std::optional<Color> otherColor;

    Gradient colorOverLife;
    Curve sizeOverLife = Curve::Constant(1);
    Curve speedOverLife = Curve::Constant(1);
    glm::vec3 gravity{0};
    float drag = 0;
    float turbulence = 0;

    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.05f;
};

} // namespace Engine
