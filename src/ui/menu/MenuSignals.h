#pragma once

#include "framework/signals/SignalObject.h"
#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Button;
}

namespace Vornhalt {

/// Invokes a signal when the button beside it is clicked.
class ButtonToSignal final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    void OnClick();

private:
    void OnValidation(const OperationResultHandler& handler) override;

    Ref<SignalObject> signal;
};

/// Says which pad wants to join.
class PlayerJoinSignal final : public SignalObject {
public:
    void Describe(Engine::Fields& fields) override;

    int joystickId = 0;
    Ref<Engine::Button> sender;
};

/// Says which level is to be played.
class StartGameSignal final : public SignalObject {
public:
    void Describe(Engine::Fields& fields) override;

    int levelIndex = 0;
};

} // namespace Vornhalt
