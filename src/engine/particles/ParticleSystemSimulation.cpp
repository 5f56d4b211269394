/*
 * Moves the particles on and emits new ones. Advance settles gravity and the emitter's last
 * position, which Move and Spawn read, and then runs Simulate, with extra steps beforehand when a
 * looping system is prewarmed. Simulate moves and removes the old particles, then RunCycle cuts
 * the time into stretches of the cycle. For these, Emit works out the births and Spawn brings a
 * newborn up to the end of the update.
 */
#include "engine/particles/ParticleSystem.h"

namespace Engine {
namespace {

constexpr float prewarmStep = 0.1f;
constexpr float longestPrewarm = 30;
/// Keeps a looping cycle from going round without end inside one update.
constexpr float shortestCycle = 0.001f;
/// An emitter that moves faster, in units a second, has been put somewhere else and leaves nothing on the
/// way.
constexpr float fastestEmitter = 400;

} // namespace

void ParticleSystem::Advance(float seconds) {
    const glm::vec3 position = Transform().Position();
    const bool isFirst = std::exchange(isFirstUpdate, false);
    if (isFirst || glm::distance(position, lastEmitterPosition) > fastestEmitter * seconds)
        lastEmitterPosition = position;
    localGravity = space == Space::World ? gravity : Transform().InverseTransformDirection(gravity);

    if (isFirst && prewarm && looping) {
        const float warmUp = std::min(std::max(lifetime.from, lifetime.to) + delay, longestPrewarm);
        for (int step = CeilToInt(warmUp / prewarmStep); step > 0; --step)
            Simulate(prewarmStep);
    }
    Simulate(seconds);
    lastEmitterPosition = position;
    bounds.reset();
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : particles)
        Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes last because Spawn moves a newborn by its own age; the loop above would move it a
    // second time.
    RunCycle(seconds);
}

void ParticleSystem::RunCycle(float seconds) {
    const float cycle = std::max(duration, shortestCycle);
    float left = seconds;
    // With a cycle of 2 that stands at 1.5, an update of 1 gives a stretch from 1.5 to 2 with 0.5
    // left, then one from 0 to 0.5 if it loops. A cycleTime below 0 is a wait, during which
    // nothing is emitted.
    while (isCycling && left > 0) {
        const float from = cycleTime;
        const float passing = std::min(left, cycle - from);
        const bool reachesEnd = passing < left || from + passing >= cycle;
        cycleTime = reachesEnd ? cycle : from + passing;
        // The passing time is negative when duration has been cut below cycleTime, and the time
        // left must not grow from that.
        left -= std::max(0.f, passing);
        if (emits && cycleTime > 0)
            Emit({std::max(0.f, from), cycleTime, left, seconds});
        if (reachesEnd) {
            cycleTime = 0;
            isCycling = looping;
        }
    }
}

void ParticleSystem::Emit(const Stretch& stretch) {
    const auto room = [this] { return maxParticles - static_cast<int>(particles.size()); };
    // The start belongs to a stretch and the end to the next one, so a burst on the border fires
    // once.
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= stretch.from && burst.time < stretch.to)
            for (int left = std::min(burst.count, room()); left > 0; --left)
                Spawn(burst.time, stretch);

    // Each is born at its own moment, so that a stream is even at any frame rate.
    owedParticles += std::max(0.f, rate * (stretch.to - stretch.from));
    // At a rate of 10, a stretch from 0 to 0.25 owes 2.5: births fall at 0.1 and 0.2, and the half
    // that stays owed puts the next at 0.3.
    const int due = FloorToInt(owedParticles);
    for (int i = 1, count = std::min(due, room()); i <= count && rate > 0; ++i)
        Spawn(stretch.to - (owedParticles - static_cast<float>(i)) / rate, stretch);
    // Births without room are taken off as well, so a full system does not save them up for later.
    owedParticles -= static_cast<float>(due);
}

void ParticleSystem::Spawn(float cycleMoment, const Stretch& stretch) {
    const float age = std::max(0.f, stretch.to - cycleMoment) + stretch.secondsLeft;
    const Ray start = DrawStart(random);
    Particle particle{.position = start.origin,
                      .velocity = start.direction * speed.Draw(random),
                      .color = otherColor ? Lerp(startColor, *otherColor, random.Value()) : startColor,
                      .size = size.Draw(random),
                      .degrees = rotation.Draw(random),
                      .spin = spin.Draw(random),
                      .lifetime = lifetime.Draw(random),
                      .phase = random.Range(0.f, 100.f)};
    if (space == Space::World) {
        // An emitter that came 2 units in an update of 0.1 leaves a particle of age 0.05 one unit
        // back. The division holds because RunCycle emits only while time is left, so
        // updateSeconds is above 0.
        const glm::vec3 wayBack = lastEmitterPosition - Transform().Position();
        particle.position =
            Transform().TransformPoint(particle.position) + wayBack * Clamp01(age / stretch.updateSeconds);
        particle.velocity = Transform().TransformVector(particle.velocity);
        particle.size *= std::abs(Transform().WorldScale().x);
    }
    if (age >= particle.lifetime)
        return;
    Move(particle, age);
    particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    glm::vec3 push = localGravity;
    if (turbulence != 0) {
        const glm::vec3 beats{2.3f, 3.1f, 2.7f};
        push += turbulence * glm::sin(beats * (particle.age + particle.phase));
    }
    const glm::vec3 before = VelocityOf(particle);
    particle.velocity += push * seconds;
    if (drag != 0)
        particle.velocity *= std::exp(-drag * seconds);
    particle.age += seconds;
    // The mean of the two velocities is exact for a constant push alone: from rest, 1 second at 10
    // ends at speed 10 and covers 5.
    particle.position += (before + VelocityOf(particle)) * (seconds / 2);
    particle.degrees += particle.spin * seconds;
}

Bounds ParticleSystem::Measure() const {
    glm::vec3 low = particles.empty() ? glm::vec3(0) : particles.front().position;
    glm::vec3 high = low;
    for (const Particle& particle : particles) {
        const float tail =
            facing == ParticleFacing::Velocity ? glm::length(VelocityOf(particle)) * stretch : 0;
        // Half the size is drawn to each side, but the corner of a turned quad reaches about 0.71
        // of it, so the full size is taken.
        const float reach = std::abs(SizeOf(particle)) + std::abs(tail);
        low = glm::min(low, particle.position - reach);
        high = glm::max(high, particle.position + reach);
    }
    return Bounds::FromCorners(low, high);
}

glm::vec3 ParticleSystem::VelocityOf(const Particle& particle) const {
    return particle.velocity * speedOverLife.Evaluate(particle.Life());
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * sizeOverLife.Evaluate(particle.Life());
}

} // namespace Engine
