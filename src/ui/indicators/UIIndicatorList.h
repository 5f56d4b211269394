#pragma once

#include "framework/validation/PVBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vornhalt {

class ButtonWithEvents;
class InputIndicatorItemDefinition;

/// An input hint on the screen. It can be tapped or clicked, but keys and pads never select it.
class InputIndicatorItem final : public PVBehaviour {
public:
    /// Its glyph is for the controller that was used last.
    void SetContent(const InputIndicatorItemDefinition& definition, Action onClickedWithMouse);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void ShowIcons(const InputIndicatorItemDefinition& definition);
    void OnClick();

    Ref<Engine::Image> underlineImage;
    Ref<ButtonWithEvents> button;
    Ref<Engine::Image> leftIcon;
    Ref<Engine::Image> rightIcon;
    Ref<Engine::Text> label;
    Action onClicked;
    std::optional<float> lastClickedTime;
};

/// A row of input hints.
class UIIndicatorList final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Replaces its hints. A click hands on the name of the definition.
    void Populate(const std::vector<Ref<InputIndicatorItemDefinition>>& content,
                  Callback<void(const std::string&)> onClickedWithMouse);
    void DestroyAllChildren();

private:
    Ref<InputIndicatorItem> ItemTemplate;
};

} // namespace Vornhalt
