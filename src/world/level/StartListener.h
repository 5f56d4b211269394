#pragma once

#include "engine/scene/Component.h"

namespace Vornhalt::Tovrask {
class GameSession;
}

namespace Vornhalt {

/// A component under a `LevelSceneRoot` that is told when a song starts, whether its object is active or not.
class StartListener : public Engine::Component {
public:
    virtual void OnStartGame(Tovrask::GameSession& /*gameSession*/) {}
};

} // namespace Vornhalt
