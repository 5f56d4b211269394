#pragma once

#include "engine/content/MethodCall.h"
#include "engine/core/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A selectable that does something when it is clicked, tapped or submitted.
class Button : public Selectable, public ClickHandler, public SubmitHandler {
public:
    void Describe(Fields& fields) override;

    /// Makes the authored call and then raises `onClick`, if it is running and interactable.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    /// The listeners added by code; clearing them leaves the authored call.
    Event<> onClick;

private:
    Routine Blink();

    MethodCall authoredCall;
};

} // namespace Engine
