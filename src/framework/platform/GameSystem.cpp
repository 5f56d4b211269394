/*
 * Creates the platform layer together with the object that drives it, and keeps the focus state in
 * one global record shared by the static calls.
 */
#include "framework/platform/GameSystem.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "framework/PersistentComponent.h"
#include "framework/platform/EngineGameSystem.h"

namespace Vornhalt::GameSystems {
namespace {

constexpr float focusGraceSeconds = 0.25f;

struct Focus {
    bool focusLost = false;
    float timeFocusGained = 0;
};

/// Gives the platform layer its update.
class GameSystemRunner final : public Engine::Component {
public:
    Ref<GameSystem> gameSystem;

private:
    void OnUpdate() override {
        if (gameSystem)
            gameSystem->Update();
    }
};

} // namespace

std::shared_ptr<GameSystem> GameSystem::Create() {
    std::shared_ptr<GameSystem> layer = std::make_shared<EngineGameSystem>();
    // The runner gets only a `Ref`, which it tests before each update; the shared pointer goes to
    // the caller.
    CreatePersistent<GameSystemRunner>("GameSystemRunner")->gameSystem = *layer;
    return layer;
}

bool GameSystem::FocusLost() {
    const Focus& focus = Engine::Global<Focus>();
    return focus.focusLost || Engine::Time::Real() - focus.timeFocusGained < focusGraceSeconds;
}

void GameSystem::SetFocusLost(bool isLost) {
    Focus& focus = Engine::Global<Focus>();
    // Only a change from lost to regained sets the time. With focus back at 10.0, `FocusLost`
    // turns false at 10.25, even if false is passed again at 10.2.
    if (std::exchange(focus.focusLost, isLost) && !isLost)
        focus.timeFocusGained = Engine::Time::Real();
}

} // namespace Vornhalt::GameSystems
