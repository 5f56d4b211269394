/*
 * Fits a scene to the number of players whenever a song starts. Both listeners look up the first
 * override for the running platform, let it stand in for their own numbers, and compare the player
 * count with the resulting limit. The particle listener stores its object's state on loading, so
 * that its changes do not add up from song to song.
 */
#include "world/level/PlayerCountListeners.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "flow/session/GameSession.h"

namespace Vornhalt {
namespace {

const PlatformOverride* ForThisPlatform(const std::vector<PlatformOverride>& overrides) {
    const auto found = std::ranges::find(overrides, Engine::runningPlatform, &PlatformOverride::platform);
    return found == overrides.end() ? nullptr : &*found;
}

} // namespace

ENGINE_REGISTER(DisableOnNumberOfPlayers);
ENGINE_REGISTER(ParticlesReducedOnNumberOfPlayers);

void PlatformOverride::Describe(Engine::Fields& fields) {
    fields("platform", platform);
    fields("playerLimit", playerLimit);
    fields("value", value);
}

void DisableOnNumberOfPlayers::Describe(Engine::Fields& fields) {
    fields("playerLimit", playerLimit);
    fields("onlyUseOverrides", onlyUseOverrides);
    fields("overrides", overrides);
}

void DisableOnNumberOfPlayers::OnStartGame(Tovrask::GameSession& gameSession) {
    const PlatformOverride* special = ForThisPlatform(overrides);
    // With a limit of 2, one player keeps the object active and two deactivate it. If only
    // overrides count and none matches, its state stays as it is.
    if (special || !onlyUseOverrides)
        Owner().SetActive(std::ssize(gameSession.Players()) < (special ? special->playerLimit : playerLimit));
}

void ParticlesReducedOnNumberOfPlayers::Describe(Engine::Fields& fields) {
    fields("playerLimit", playerLimit);
    fields("percentage", percentage);
    fields("overrides", overrides);
}

void ParticlesReducedOnNumberOfPlayers::OnLoaded() {
    pSystem = Owner().GetComponent<Engine::ParticleSystem>();
    if (!pSystem)
        throw std::invalid_argument("ParticlesReducedOnNumberOfPlayers needs a ParticleSystem beside it");
    // Rates are scaled from the stored one, so two songs at 50 percent turn 40 into 20 both times,
    // not into 20 and then 10.
    originalActiveState = Owner().IsActive();
    originalEmissionRate = pSystem->rate;
}

void ParticlesReducedOnNumberOfPlayers::OnStartGame(Tovrask::GameSession& gameSession) {
    if (!pSystem->emits)
        return;
    const PlatformOverride* special = ForThisPlatform(overrides);
    const float keptPercent = special ? static_cast<float>(special->value) : percentage;
    if (std::ssize(gameSession.Players()) < (special ? special->playerLimit : playerLimit)) {
        Owner().SetActive(originalActiveState);
        pSystem->rate = originalEmissionRate;
    } else if (keptPercent <= 1) {
        Owner().SetActive(false);
    } else {
        pSystem->rate = keptPercent / 100 * originalEmissionRate;
    }
}

} // namespace Vornhalt
