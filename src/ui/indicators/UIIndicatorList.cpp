/*
 * Builds rows of clickable input hints from their definitions. `Populate` clears the row, clones
 * the template for each definition and gives the clone its content, along with a callback that
 * already holds the definition's name. The item finds its own widgets if it has to, dresses them
 * and wires its button to `OnClick`, which filters the clicks before it passes them on.
 */
#include "ui/indicators/UIIndicatorList.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/texture/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "input/RemapInputHelper.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {
namespace {

/// Unset while nobody has joined.
Ref<Engine::InputPlayer> FirstInputPlayer() {
    const auto& session = Tovrask::GameSession::Current();
    return session && session->FirstPlayer() ? session->FirstPlayer()->input.remapPlayer : nullptr;
}

} // namespace

ENGINE_REGISTER(InputIndicatorItem);
ENGINE_REGISTER(UIIndicatorList);

void InputIndicatorItem::SetContent(const InputIndicatorItemDefinition& definition,
                                    Action onClickedWithMouse) {
    // In a row that is hidden it has not been created yet.
    if (!button)
        Validate();

    ShowIcons(definition);
    label->SetString(definition.LocalizedLabel());
    underlineImage->sprite = definition.SpriteUnderline;
    button->targetGraphic = underlineImage;

    // The button tints the underline, its target graphic. White with an alpha of 0 hides it in the
    // first three states, and opaque white shows it while pressed.
    Engine::ColorBlock colors = button->Colors();
    colors.normal = colors.highlighted = colors.disabled = {1, 1, 1, 0};
    colors.pressed = Color::white;
    button->SetOriginalColors(colors);
    button->navigation.mode = Engine::Navigation::Mode::None;

    onClicked = std::move(onClickedWithMouse);
    // An item can be given content more than once. Without the clearing, one click would then call
    // `OnClick` several times.
    button->onClick.Clear();
    button->onClick.Add(this, &InputIndicatorItem::OnClick);
}

void InputIndicatorItem::OnValidation(const OperationResultHandler&) {
    underlineImage = GetElement<Engine::Image>();
    button = GetElement<ButtonWithEvents>();
    leftIcon = GetElement<Engine::Image>("*/icon");
    rightIcon = GetElement<Engine::Image>("*/right icon");
    label = GetElement<Engine::Text>("*/label");
}

void InputIndicatorItem::ShowIcons(const InputIndicatorItemDefinition& definition) {
    leftIcon->sprite = definition.hasArrows ? definition.leftArrow : definition.Icon(FirstInputPlayer());
    leftIcon->Owner().SetActive(true);
    rightIcon->sprite = definition.rightArrow;
    rightIcon->Owner().SetActive(definition.hasArrows);
}

void InputIndicatorItem::OnClick() {
    constexpr float shortestGap = 0.1f;
    const float now = Engine::Time::Real();
    // The gap counts from the last click that was let through: of clicks at 0, 0.06 and 0.12
    // seconds the second is dropped and the third passes.
    if (lastClickedTime && now - *lastClickedTime < shortestGap)
        return;
    lastClickedTime = now;

    onClicked();
    // Drops the selection only if it is still on this item, so one that the callback has moved
    // elsewhere is kept.
    if (RemapInputHelper::GetCurrentSelectedObject().Get() == &Owner())
        RemapInputHelper::SetCurrentSelectedSceneObject(nullptr);
}

void UIIndicatorList::Describe(Engine::Fields& fields) {
    fields("ItemTemplate", ItemTemplate);
}

void UIIndicatorList::Populate(const std::vector<Ref<InputIndicatorItemDefinition>>& content,
                               Callback<void(const std::string&)> onClickedWithMouse) {
    DestroyAllChildren();
    for (const Ref<InputIndicatorItemDefinition>& definition : content)
        Engine::Instantiate(ItemTemplate, Transform())
            ->SetContent(*definition,
                         [onClickedWithMouse, name = definition->Name()] { onClickedWithMouse(name); });
}

void UIIndicatorList::DestroyAllChildren() {
    // Hidden items count too, or they would stay in the row beside the new ones.
    for (const auto& item : Owner().GetComponentsInChildren<InputIndicatorItem>(Engine::Inactive::Include))
        Engine::Destroy(item->Owner());
}

} // namespace Vornhalt
