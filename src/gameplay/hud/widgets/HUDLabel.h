#pragma once

#include "gameplay/hud/widgets/HUDElement.h"

namespace Engine {
class Text;
}

namespace Vornhalt {

/// Drives the text on its own object.
class HUDLabel : public HUDElement {
public:
    const std::string& Label() const { return label; }
    void SetLabel(std::string_view text);

    /// Does nothing before the label has first been active.
    void SetTextColor(Color color);
    void SetRectScale(glm::vec3 scale);
    /// Back to the authored scale.
    void ResetRectScale() { SetRectScale(origRectScale); }

    /// Runs once, when the label is next enabled.
    Action onStart;

protected:
    void OnAwake() override;
    void OnEnable() override { InvokeStart(); }
    void InvokeStart() { std::exchange(onStart, nullptr)(); }
    /// Writes `label` to the text.
    void UpdateTextLabel();

    /// The authored text, which a counter takes as its format.
    std::string defaultText;
    std::string label;

private:
    Ref<Engine::Text> textComponent;
    glm::vec3 origRectScale{1};
};

} // namespace Vornhalt
