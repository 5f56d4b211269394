#pragma once

#include "engine/math/Random.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/renderers/Renderer.h"

#include <optional>

namespace Engine {

/// Its position and velocity are in the space that its system simulates in.
struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    Color color;
    float size = 1;
    float degrees = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 1;
    /// Sets its wandering apart from that of the others.
    float phase = 0;

    /// From 0 at its birth to 1 at its death.
    float Life() const { return age / lifetime; }
};

/// Whether a call also goes to the particle systems on the active objects below.
enum class Children { Include, Skip };

/// Emits, moves and draws particles. It is visited only while it has something to do, and is emptied when it
/// is disabled.
class ParticleSystem final : public Renderer, public ParticleSettings {
public:
    void Describe(Fields& fields) override;

    /// Starts the cycle over, unless it loops and is running. Does nothing on an inactive object.
    void Play(Children children = Children::Include);
    /// Ends the cycle; the particles live out their lives.
    void Stop(Children children = Children::Include);
    /// Removes the particles; the cycle runs on.
    void Clear(Children children = Children::Include);

    /// From being played until it is stopped or its last particle has died.
    bool IsPlaying() const { return !isStopped && IsAlive(Children::Skip); }
    /// False once it has finished: no particle is left and none is to come.
    bool IsAlive(Children children = Children::Include) const;

    std::span<const Particle> Particles() const { return particles; }

    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& list) override;

    /// In place of the material's.
    Ref<Texture> texture;

private:
    friend class ParticleDriver;

    /// A stretch of the cycle that passes within an update.
    struct Stretch {
        float from;
        float to;
        /// What is left of the update after it.
        float secondsLeft;
        float updateSeconds;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }

    void Start();
    void Advance(float seconds);
    void Simulate(float seconds);
    void RunCycle(float seconds);
    void Emit(const Stretch& stretch);
    void Spawn(float cycleMoment, const Stretch& stretch);
    void Move(Particle& particle, float seconds) const;
    /// The bounds of the particles as they are now, in the space of the simulation.
    Bounds Measure() const;

    glm::mat4 SimulationToWorld() const;
    glm::vec3 VelocityOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> particles;
    Random random;
    Ref<Mesh> mesh;
    /// `Measure` once asked for, until the particles move; only a drawn frame asks.
    mutable std::optional<Bounds> bounds;
    glm::vec3 localGravity{0}; ///< For this update.
    glm::vec3 lastEmitterPosition{0};
    float cycleTime = 0; ///< Below 0 during the delay.
    float owedParticles = 0;
    bool isCycling = false;
    bool isFirstUpdate = false;
    bool isStopped = true;
    bool isListed = false;
};

} // namespace Engine
