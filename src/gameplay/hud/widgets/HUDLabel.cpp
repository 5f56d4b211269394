/*
 * Keeps a string and writes it to the text on the same object, which is known only from awake on.
 */
#include "gameplay/hud/widgets/HUDLabel.h"

#include "engine/content/Fields.h"
#include "engine/ui/graphics/Text.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDLabel);

void HUDLabel::OnAwake() {
    textComponent = Owner().GetComponent<Engine::Text>();
    // Remembered before anything here rescales the label, for `ResetRectScale`.
    origRectScale = Transform().LocalScale();
    // A counter can be given its format before it has ever been active.
    if (defaultText.empty())
        defaultText = textComponent->String();
}

void HUDLabel::SetLabel(std::string_view text) {
    // Stored even while there is no text component, so `Label` returns it either way.
    label = text;
    UpdateTextLabel();
}

void HUDLabel::UpdateTextLabel() {
    if (textComponent)
        textComponent->SetString(label);
}

void HUDLabel::SetTextColor(Color color) {
    if (textComponent)
        textComponent->color = color;
}

void HUDLabel::SetRectScale(glm::vec3 scale) {
    Transform().SetLocalScale(scale);
}

} // namespace Vornhalt
