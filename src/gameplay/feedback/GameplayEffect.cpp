/*
 * Fires one trigger on a group of animators and plays or stops a group of particle systems along
 * with them. Playing at a position prepares both groups and then goes through the plain
 * `PlayEffect`. Entries of both lists are used without a null check, so each must be set.
 */
#include "gameplay/feedback/GameplayEffect.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(GameplayEffect);

void GameplayEffect::Describe(Engine::Fields& fields) {
    fields("animations", animations);
    fields("ActivateTriggerName", ActivateTriggerName);
    fields("DeactivateTriggerName", DeactivateTriggerName);
    fields("particles", particles);
    // Besides the fields, these two methods are offered by name; `PlayEffectAtPosition` is not.
    fields.AddMethod("PlayEffect", this, &GameplayEffect::PlayEffect);
    fields.AddMethod("StopEffect", this, &GameplayEffect::StopEffect);
}

void GameplayEffect::PlayEffect() {
    for (const Ref<Engine::Animator>& animator : animations)
        animator->SetTrigger(ActivateTriggerName);
    for (const Ref<Engine::ParticleSystem>& system : particles)
        system->Play();
}

// Position, level and material are set before `PlayEffect`, so that the trigger fires with the new
// "Level" and the particles start in the right place and look.
void GameplayEffect::PlayEffectAtPosition(glm::vec3 position, int level, Ref<Engine::Material> newMaterial) {
    for (const Ref<Engine::Animator>& animator : animations) {
        animator->Transform().SetLocalPosition(position);
        animator->SetInteger("Level", level);
    }
    for (const Ref<Engine::ParticleSystem>& system : particles) {
        system->Transform().SetLocalPosition(position);
        // Without a new material, the system keeps the one it has, possibly from an earlier call.
        if (newMaterial)
            system->SetSharedMaterial(newMaterial);
    }
    PlayEffect();
}

void GameplayEffect::StopEffect() {
    for (const Ref<Engine::Animator>& animator : animations)
        animator->SetTrigger(DeactivateTriggerName);
    for (const Ref<Engine::ParticleSystem>& system : particles)
        system->Stop();
}

} // namespace Vornhalt
