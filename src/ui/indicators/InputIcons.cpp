/*
 * Puts glyphs into images and shows objects by the type of controller in use.
 * CrossPlatformButtonIcon passes its hint to the ControlInputIcon on the same object, which writes
 * the sprite into the Image there. UIVisibleByControlType works apart from them and polls the last
 * used type.
 */
#include "ui/indicators/InputIcons.h"

#include "engine/content/Fields.h"
#include "engine/input/InputMapping.h"
#include "engine/render/texture/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "input/ControlTypeHelper.h"
#include "input/icons/ControllerIconMapCollection.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"

namespace Vornhalt {

ENGINE_REGISTER(ControlInputIcon);
ENGINE_REGISTER(CrossPlatformButtonIcon);
ENGINE_REGISTER(UIVisibleByControlType);

void ControlInputIcon::SetIcon(Ref<Engine::InputPlayer> player, int mapCategoryId, int actionId,
                               Engine::Pole axisContribution) {
    Owner().GetComponent<Engine::Image>()->sprite =
        ControllerIconMapCollection::Instance().GetIcon(player, mapCategoryId, actionId, axisContribution);
}

void ControlInputIcon::SetIcon(const InputIndicatorItemDefinition& definition) {
    Owner().GetComponent<Engine::Image>()->sprite = definition.Icon();
}

void CrossPlatformButtonIcon::Describe(Engine::Fields& fields) {
    fields("indicatorItemDefinition", indicatorItemDefinition);
}

void CrossPlatformButtonIcon::OnEnable() {
    // Needs a ControlInputIcon on this object and a hint that is set, as neither is checked.
    Owner().GetComponent<ControlInputIcon>()->SetIcon(*indicatorItemDefinition);
}

void UIVisibleByControlType::Describe(Engine::Fields& fields) {
    fields("Target", Target);
    fields("controlType", controlType);
}

void UIVisibleByControlType::Follow() {
    if (!Target)
        return;
    const ControlType newControlType = ControlTypeHelper::GetLastUsedControlTypeAll();
    // The target is touched only when the type changes, so other code may switch it in between.
    // The test is for equality: a controlType that combines several flags does not match one of
    // them alone.
    if (std::exchange(currentControlType, newControlType) != newControlType)
        Target->SetActive(newControlType == controlType);
}

} // namespace Vornhalt
