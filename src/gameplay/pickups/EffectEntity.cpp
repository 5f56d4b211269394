/*
 * Switches on a gate's object and plays the particle systems and clips under it, once. A call that
 * comes before the object exists returns false without using up that one time, so a later call can
 * still succeed.
 */
#include "gameplay/pickups/EffectEntity.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

bool EffectEntity::Activate() {
    if (!transform || hasBeenActivated)
        return false;
    hasBeenActivated = true;
    Engine::SceneObject& object = transform->Owner();
    object.SetActive(true);
    for (const Ref<Engine::ParticleSystem>& particles :
         object.GetComponentsInChildren<Engine::ParticleSystem>())
        particles->Play();
    for (const Ref<Engine::ClipPlayer>& clipPlayer : object.GetComponentsInChildren<Engine::ClipPlayer>())
        clipPlayer->Play();
    return true;
}

} // namespace Vornhalt
