#pragma once

#include "ui/views/View.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Vornhalt {

class ButtonWithEvents;
class UIConfirmDialog;
class UIIndicatorList;
class UISettingsList;

/// What all the options states fill. It comes and goes without an animation.
class ViewSettingsMenu final : public View {
public:
    void Describe(Engine::Fields& fields) override;

    using View::TransitionIn;
    using View::TransitionOut;
    void TransitionIn() override;
    void TransitionOut() override;

    Ref<UISettingsList> list;
    /// The picker that opens beside a row.
    Ref<UIList> listItemSmall;
    Ref<ButtonWithEvents> closeButton;
    Ref<UIList> HSliderList;
    Ref<UIList> VSliderList;
    Ref<UIIndicatorList> inputIndicators;
    /// Asks whether to save the settings.
    Ref<UIConfirmDialog> confirmDialog;
    /// The backdrop, which the states switch.
    Ref<Engine::Image> darkenImage;
    Ref<Engine::Text> title;
    /// Explains the audio presets.
    Ref<Engine::Text> soundTextDescription;
    Ref<UITransition> uiTransition;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    // The paths of its parts.
    std::string List = "*/List";
    std::string InputIndicators = "*/Input Indicator List";
    std::string ConfirmDialog = "*/PopupQuestion";
    std::string CloseButton = "*/Close";
};

} // namespace Vornhalt
