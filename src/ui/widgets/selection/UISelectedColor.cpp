#include "ui/widgets/selection/UISelectedColor.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {

ENGINE_REGISTER(UISelectedColor);

void UISelectedColor::Describe(Engine::Fields& fields) {
    fields("selectedColor", selectedColor);
    fields("selectedTextColor", selectedTextColor);
}

void UISelectedColor::Select() {
    if (std::exchange(selection, Selection::Selected) == Selection::Selected)
        return;
    selectedButtonNormalTextColor = text->color;
    Show(selectedColor, selectedTextColor);
}

void UISelectedColor::Deselect() {
    if (std::exchange(selection, Selection::Unselected) == Selection::Selected)
        Show(button->OriginalColors().normal, selectedButtonNormalTextColor);
}

void UISelectedColor::FindParts() {
    button = Owner().GetComponentInChildren<ButtonWithEvents>(Engine::Inactive::Include);
    text = Owner().GetComponentInChildren<Engine::Text>(Engine::Inactive::Include);
}

void UISelectedColor::Show(Color buttonColor, Color textColor) {
    Engine::ColorBlock colors = button->CurrentColorBlock();
    colors.normal = buttonColor;
    button->SetColors(colors);
    text->CrossFadeColor(textColor, colors.fadeDuration);
}

} // namespace Vornhalt
