/*
 * Moves scenery that needs no control: asteroids that tumble at a constant rate, and clips that
 * are aligned to the common clock. Both kinds of asteroid turn through Tumble and differ in where
 * their angles come from, drawn at random when a game starts or set as a field.
 */
#include "world/effects/SceneryMotion.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {
namespace {

// A share of 0.04 per second spreads the degrees over 25 seconds, so 100 degrees turn at 4 per
// second.
void Tumble(Engine::Transform& transform, glm::vec3 degrees) {
    constexpr float sharePerSecond = 0.04f;
    transform.Rotate(degrees * sharePerSecond * Engine::Time::Delta());
}

} // namespace

ENGINE_REGISTER(AsteriodRotation);
ENGINE_REGISTER(AsteroidsRotationInDiorama);
ENGINE_REGISTER(SyncAnimationToTimeAtEnable);
ENGINE_REGISTER(ChromaFX);

void AsteriodRotation::OnStartGame(Tovrask::GameSession&) {
    Engine::Random& random = Engine::Random::Shared();
    // A random direction and a random roll about it make a random orientation. Its Euler angles
    // then serve as the speed of turning, not as a pose.
    const glm::quat heading = Engine::LookRotation(random.OnUnitSphere());
    randomVector =
        Engine::ToEuler(heading * Engine::AngleAxis(random.Range(0.f, 360.f), Engine::Axis::forward));
}

void AsteriodRotation::UpdateGame(double, float) {
    // Goes by the frame's time and not by the song's, so the tempo has no influence on the speed.
    Tumble(Transform(), randomVector);
}

void AsteroidsRotationInDiorama::Describe(Engine::Fields& fields) {
    fields("randomVector", randomVector);
}

void AsteroidsRotationInDiorama::OnUpdate() {
    Tumble(Transform(), randomVector);
}

void SyncAnimationToTimeAtEnable::OnEnable() {
    const Ref<Engine::ClipPlayer> player = Owner().GetComponent<Engine::ClipPlayer>();
    if (!player || !player->clip)
        return;
    // Were the player enabled after this, it would start the clip over.
    if (player->playOnEnable)
        player->Play();
    // The time comes from the common clock and not from the moment of enabling. An object enabled
    // at 12.5 seconds starts 12.5 seconds into its clip, where one that has played since 0 has got
    // to.
    player->Sample(*player->clip, Engine::Time::Now());
}

void ChromaFX::OnCreate() {
    Engine::Destroy(Owner());
}

} // namespace Vornhalt
