#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputPlayer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the authored actions, and starts the `InputMapping` with them when it is created. A run has one.
class InputManager final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;
    void OnCreate() override;

    std::vector<InputAction> actions;
    ButtonRepeat repeat;
};

} // namespace Engine
