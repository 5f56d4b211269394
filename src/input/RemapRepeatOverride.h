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

    /// Times a second.
    float repeatRate = 20;
    /// Seconds before the first repeat.
    float repeatDelay = 0.2f;
    /// What the players had when the element was selected.
    float originalRepeatRate = 0;
    float originalRepeatDelay = 0;
    bool isUsingOverride = false;
};

} // namespace Vornhalt
