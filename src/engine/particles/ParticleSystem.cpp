/*
 * Starts, stops and clears particle systems, together with those below them if asked, and keeps a
 * list of the ones that need updates. Start puts a system on the driver's list; the driver
 * advances it in the presentation phase and drops it once its cycle is over and its particles are
 * gone. The walk over the hierarchy is shared by the calls that change systems and the query
 * whether one is alive.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/content/Fields.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Calls `visit` for the system and those below it until that gives true, and tells whether it did.
template <class System, class Visit>
bool AnyOf(System& system, Children children, Visit visit) {
    // A lambda cannot name itself, so it is handed to itself as `recurse`.
    const auto anyUnder = [&](const auto& recurse, const Transform& parent) -> bool {
        return std::ranges::any_of(parent.Children(), [&](Ref<Transform> child) {
            // An inactive object hides its whole branch from the walk.
            if (!child->Owner().IsActive())
                return false;
            for (const Ref<Component>& component : child->Owner().Components())
                if (auto* below = component.GetAs<ParticleSystem>(); below && visit(*below))
                    return true;
            return recurse(recurse, *child);
        });
    };
    // The system itself comes first, and if it gives true the hierarchy is not walked.
    return visit(system) || (children == Children::Include && anyUnder(anyUnder, system.Transform()));
}

template <class Visit>
void ForEach(ParticleSystem& system, Children children, Visit visit) {
    // Always giving false keeps the walk from ending early, so each system is visited.
    AnyOf(system, children, [&](ParticleSystem& each) {
        visit(each);
        return false;
    });
}

} // namespace

/// Advances the particle systems that are alive.
class ParticleDriver final : public System {
public:
    void Add(ParticleSystem& system) {
        // The flag keeps a system from being listed twice, which would advance it twice in one
        // update.
        if (!std::exchange(system.isListed, true))
            systems.emplace_back(system);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Presentation)
            return;
        std::erase_if(systems, [](Ref<ParticleSystem> system) {
            // An empty reference is dropped before anything is called through it.
            if (!system)
                return true;
            Guarded(system.Get(), "particles",
                    [&] { system->Advance(system->unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
            // Asks for this system alone, as those below have entries of their own. The flag is
            // cleared along with the entry, so a later Start can list the system again.
            system->isListed = system->IsAlive(Children::Skip);
            return !system->isListed;
        });
    }

private:
    std::vector<Ref<ParticleSystem>> systems;
};

ENGINE_SYSTEM(ParticleDriver);
ENGINE_REGISTER(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    ParticleSettings::Describe(fields);
    fields("texture", texture);
    // The wrappers take no parameters, because a pointer to Play or Stop would not carry the
    // default argument.
    fields.AddMethod("Play", this, &ParticleSystem::PlayAll);
    fields.AddMethod("Stop", this, &ParticleSystem::StopAll);
}

void ParticleSystem::Play(Children children) {
    ForEach(*this, children, [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop(Children children) {
    ForEach(*this, children, [](ParticleSystem& system) {
        // The particles are left, so IsAlive stays true and the driver goes on until the last one
        // dies, while IsPlaying is false at once.
        system.isCycling = false;
        system.isStopped = true;
    });
}

void ParticleSystem::Clear(Children children) {
    ForEach(*this, children, [](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsAlive(Children children) const {
    return AnyOf(*this, children,
                 [](const ParticleSystem& system) { return system.isCycling || !system.particles.empty(); });
}

void ParticleSystem::OnLoaded() {
    Renderer::OnLoaded();
    // Written as a negation so that NaN is refused as well.
    if (!(duration > 0))
        throw std::invalid_argument("The duration of a particle system must be above 0");
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= duration)
            throw std::invalid_argument(
                fmt::format("The burst at {} is not within the duration", burst.time));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Stop leaves the particles, so Clear must follow. Both skip the systems below, which are left
    // to their own OnDisable.
    Stop(Children::Skip);
    Clear(Children::Skip);
}

void ParticleSystem::Start() {
    // A running loop is left undisturbed, while a single cycle that is still running starts over.
    // Particles already in the air stay in both cases.
    if (!IsActiveAndEnabled() || (isCycling && looping))
        return;
    random = Random(Random::Shared().Bits());
    // A delay of 2 starts the cycle at -2, so that it reaches 0 after two seconds.
    cycleTime = -delay;
    // A fraction of a particle left from the last run must not count towards this one.
    owedParticles = 0;
    isCycling = isFirstUpdate = true;
    isStopped = false;
    // A finished system has been dropped from the list and needs this to be advanced again; one
    // still listed is not added twice.
    Global<ParticleDriver>().Add(*this);
}

} // namespace Engine
