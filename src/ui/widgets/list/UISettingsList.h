#pragma once

#include "ui/widgets/list/UIList.h"

namespace Vornhalt {

class UIInteractableButton;

/// The list of an options menu, with a template for each kind of row.
class UISettingsList final : public UIList {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Engine::Button> pointSliderTemplate;
    Ref<Engine::Button> fillerSliderTemplate;
    Ref<Engine::Button> toggleButtonTemplate;
    Ref<Engine::Button> toggleButtonMultipleTemplate;
    Ref<Engine::Button> controlButtonTemplate;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

/// Leads from a row of the options to its slider or toggle.
class SettingsMenuItem final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<UIInteractableButton> interactableButton;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    std::string InteractionElement = "*/Slider";
};

/// Marks the point in a button from which a small list picker opens.
class UIMarker final : public Engine::Component {};

} // namespace Vornhalt
