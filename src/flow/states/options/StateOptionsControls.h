#pragma once

#include "engine/input/ButtonState.h"
#include "engine/input/ControllerMap.h"
#include "flow/states/options/StateOptionsBase.h"

namespace Vornhalt {
class UIControl;
}

namespace Vornhalt::Tovrask {

/// The keyboard options: a row for each gameplay key, which rebinds it at once, and the style of the button
/// glyphs. Leaving with changes asks whether to keep them; No puts the keys of the entry back.
class StateOptionsControls final : public StateOptionsBase {
public:
    using StateOptionsBase::StateOptionsBase;
    /// With a session of its own, the settings as they are when it begins, and the main menu to return to;
    /// for a developer's start.
    explicit StateOptionsControls(bool displayAllOptions);

    void Begin() override;
    /// Also for the save question, over which the rows' notes would show.
    void End() override;

    /// Binds the default keys; leaving asks whether to keep them.
    void ResetKeyboardMappingToDefault();

    bool isDisplayingPlaystationStyle() const;
    void SetIsDisplayingPlaystationStyle(bool isPlaystation);

private:
    SettingsButtons CreateContentList() override;
    void OnCancelClicked() override;

    void CreateKeyMapButton(std::string label, std::string localizedKey, int actionId, Engine::Pole pole,
                            SettingsButtons& rows);
    void BindVisualStyle(UIDataModel& model, Engine::Button& row);
    /// Waits for a key with the menu's navigation off, and gives the row its focus back after.
    void ListenForKey(Ref<UIControl> control, Ref<Engine::Button> row);
    /// Every key row shows the latest keys and glyphs.
    void ValueChangedByUser();

    void KeepKeys(StateOptionsConfirm& confirm);
    void DropKeys(StateOptionsConfirm& confirm);

    Engine::ControllerMap originalControllerMap;
    /// The system player's own, which the rows rebind.
    std::shared_ptr<Engine::ControllerMap> currentControllerMap;
};

} // namespace Vornhalt::Tovrask
