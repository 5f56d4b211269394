#include "ui/widgets/list/UISettingsList.h"

#include "engine/content/Fields.h"
#include "ui/widgets/values/UIInteractableButton.h"

namespace Vornhalt {

ENGINE_REGISTER(UISettingsList);
ENGINE_REGISTER(SettingsMenuItem);
ENGINE_REGISTER(UIMarker);

void UISettingsList::Describe(Engine::Fields& fields) {
    UIList::Describe(fields);
    fields("pointSliderTemplate", pointSliderTemplate);
    fields("fillerSliderTemplate", fillerSliderTemplate);
    fields("toggleButtonTemplate", toggleButtonTemplate);
    fields("toggleButtonMultipleTemplate", toggleButtonMultipleTemplate);
    fields("controlButtonTemplate", controlButtonTemplate);
}

void UISettingsList::OnValidation(const OperationResultHandler& handler) {
    UIList::OnValidation(handler);
    AssertField(pointSliderTemplate, "Point Slider");
}

void SettingsMenuItem::Describe(Engine::Fields& fields) {
    fields("InteractionElement", InteractionElement);
}

void SettingsMenuItem::OnValidation(const OperationResultHandler&) {
    interactableButton = GetElement<UIInteractableButton>(InteractionElement);
}

} // namespace Vornhalt
