/*
 * Passes button clicks on to signal objects, and names the fields that content can set on the
 * signals for joining and for starting a level.
 */
#include "ui/menu/MenuSignals.h"

#include "engine/content/Fields.h"
#include "engine/ui/controls/Button.h"

namespace Vornhalt {

ENGINE_REGISTER(ButtonToSignal);
ENGINE_REGISTER(PlayerJoinSignal);
ENGINE_REGISTER(StartGameSignal);

void ButtonToSignal::Describe(Engine::Fields& fields) {
    fields("signal", signal);
}

void ButtonToSignal::OnClick() {
    signal->Invoke();
}

void ButtonToSignal::OnValidation(const OperationResultHandler&) {
    AssertField(signal, "signal");
    // An object without a button is left as it is.
    if (const Ref<Engine::Button> button = GetElement<Engine::Button>()) {
        // It may be validated more than once.
        button->onClick.Remove(this, &ButtonToSignal::OnClick);
        button->onClick.Add(this, &ButtonToSignal::OnClick);
    }
}

void PlayerJoinSignal::Describe(Engine::Fields& fields) {
    // The fields of the base class come first, then those that this signal adds.
    SignalObject::Describe(fields);
    fields("joystickId", joystickId);
    fields("sender", sender);
}

void StartGameSignal::Describe(Engine::Fields& fields) {
    SignalObject::Describe(fields);
    fields("levelIndex", levelIndex);
}

} // namespace Vornhalt
