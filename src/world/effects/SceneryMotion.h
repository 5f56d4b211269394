#pragma once

#include "world/level/UpdateListener.h"

namespace Vornhalt {

/// Tumbles its object slowly during a song, a new way in each.
class AsteriodRotation final : public UpdateListener {
public:
    void OnStartGame(Tovrask::GameSession& gameSession) override;
    void UpdateGame(double currentTime, float secondsPerBeat) override;

private:
    glm::vec3 randomVector{1};
};

/// The same behind the menus, always the one way.
class AsteroidsRotationInDiorama final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnUpdate() override;

    /// Degrees in 25 seconds.
    glm::vec3 randomVector{1};
};

/// Keeps the clip beside it in step with all others that have one, whenever each was enabled.
class SyncAnimationToTimeAtEnable final : public Engine::Component {
private:
    void OnEnable() override;
};

/// Stands for the lighting of keyboards and mice, which the game does without: it destroys its object.
class ChromaFX final : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Vornhalt
