#pragma once

#include "engine/input/InputPlayer.h"
#include "engine/ui/events/Handlers.h"

namespace Vornhalt {

/// Has held buttons repeat at another pace while its menu element is selected.
class RemapRepeatOverride final : public Engine::Component, public Engine::SelectHandler {
public:
    void Describe(Engine::Fields& fields) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnDisable() override { OnDeselect(); }

    float repeatRate = 20;
    float repeatDelay = 0.2f;
    Engine::ButtonRepeat original;
    bool isUsingOverride = false;
};

} // namespace Vornhalt
