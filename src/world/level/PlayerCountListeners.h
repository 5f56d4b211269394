#pragma once

#include "engine/host/Platform.h"
#include "framework/Vocabulary.h"
#include "world/level/StartListener.h"

namespace Engine {
class ParticleSystem;
}

namespace Vornhalt {

/// Takes the place of a listener's own numbers on one platform.
struct PlatformOverride {
    void Describe(Engine::Fields& fields);

    Engine::Platform platform = Engine::Platform::Linux;
    int playerLimit = 0;
    int value = 0;
};

/// Keeps its object active only in songs with fewer players than the limit.
class DisableOnNumberOfPlayers final : public StartListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnStartGame(Tovrask::GameSession& gameSession) override;

private:
    int playerLimit = 2;
    bool onlyUseOverrides = false;
    std::vector<PlatformOverride> overrides;
};

/// Thins the particles beside it in songs whose players reach the limit.
class ParticlesReducedOnNumberOfPlayers final : public StartListener {
public:
    void Describe(Engine::Fields& fields) override;
    void OnStartGame(Tovrask::GameSession& gameSession) override;

private:
    /// Not at creation: it is also told of songs while its object has never been active.
    void OnLoaded() override;

    int playerLimit = 2;
    /// Of the particles, how many are kept. At 1 or less its object is deactivated.
    float percentage = 50;
    /// Their value is the percentage.
    std::vector<PlatformOverride> overrides;

    Ref<Engine::ParticleSystem> pSystem;
    bool originalActiveState = true;
    float originalEmissionRate = 0;
};

} // namespace Vornhalt
