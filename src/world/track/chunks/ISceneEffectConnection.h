#pragma once

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt::Effects {

/// For a component inside a chunk that must know whose track it is on.
class ISceneEffectConnection {
public:
    virtual void Initialize(Tovrask::Player& player) = 0;

protected:
    ~ISceneEffectConnection() = default;
};

} // namespace Vornhalt::Effects
