#pragma once

#include "engine/core/TypeName.h"
#include "flow/states/StateMenuModuleBase.h"
#include "ui/widgets/list/UIItemData.h"

#include <stdexcept>

namespace Engine {
class Button;
}

namespace Vornhalt {
class ButtonWithEvents;
class UIDataModel;
class UIInteractableButton;
class UIList;
class UISettingsList;
} // namespace Vornhalt

namespace Vornhalt::Tovrask {

class GlobalSettings;
class StateOptionsConfirm;

/// Base of the options states, which fill the settings view with a row for each setting. The rows edit a
/// pending copy of the settings that the opening state made; leaving asks whether to keep the changes. A
/// state that it opens comes back to the same object, whose `Begin` then builds the rows again from the copy.
class StateOptionsBase : public StateMenuModuleBase {
public:
    /// One row. An action row has a `submit` and the list's own template; a widget row has one of the
    /// settings list's templates, and `modelListenerFunc` binds its widget to the setting.
    struct SettingsButton final : UIItemData {
        Callback<void(UIDataModel&, Engine::Button&)> modelListenerFunc;
    };
    using SettingsButtons = std::vector<std::shared_ptr<SettingsButton>>;

    /// `inDelay` is in seconds; `setDefaultSelectedElement` is the row selected first.
    StateOptionsBase(std::shared_ptr<GameSession> gameSession,
                     std::shared_ptr<GlobalSettings> pendingSettings, float inDelay, bool animateIn,
                     std::shared_ptr<ApplicationState> onEndState, bool displayAllOptions,
                     int setDefaultSelectedElement);

    void Update() override;
    void End() override;

    const std::shared_ptr<GlobalSettings>& PendingSettings() const { return pendingSettings; }

protected:
    virtual SettingsButtons CreateContentList() = 0;
    /// Leaves, or asks first. The list's cancel, the "Back" hint and the close button come here.
    virtual void OnCancelClicked() = 0;

    /// Shows the settings view with the title and the rows, selecting the row at `currentSelectedIndex`.
    void ShowView(std::string_view titleStringId);
    /// Builds the rows again, and selects the current one again, since the old rows are gone.
    void Populate();
    /// With the in-animation on the first show only.
    void AnimateListIn();

    static void AddToContentList(std::string label, std::string stringId, Ref<Engine::Button> rowTemplate,
                                 Callback<void(UIDataModel&, Engine::Button&)> modelListenerFunc,
                                 SettingsButtons& list, Action onSubmit = nullptr);
    /// The widget of a row made from one of the settings list's templates.
    template <class Widget>
    static Widget& WidgetOf(Engine::Button& row);

    /// Presses before this time, in seconds of `InputClock`, are ignored.
    bool IsInteractive() const { return InputClock() >= interactiveAt; }
    virtual float InputClock() const;
    void OnClickedWithMouse(const std::string& action);

    UISettingsList& List() const;
    /// The Yes of the save question: keeps the pending settings, saves behind the loading view and goes on.
    void SaveSettingsAndLeave(StateOptionsConfirm& confirm);

    float inDelay;
    bool displayAllOptions;
    std::shared_ptr<GlobalSettings> pendingSettings;
    std::shared_ptr<ApplicationState> onEndState;
    float interactiveAt = 0;

private:
    void SelectCurrentRow();
    void PopulateButton(const std::shared_ptr<SettingsButton>& setting, Engine::Button& row);
    void OnSubmit(const std::shared_ptr<SettingsButton>& setting, Engine::Button& row);
    void OnSelectButton(const std::shared_ptr<SettingsButton>& setting, Engine::Button& row);
    /// Makes the button do only that, and then let go of the selection.
    void SetButtonEvents(ButtonWithEvents& button, Action action);
    static Ref<UIInteractableButton> InteractableButtonOf(const Engine::Button& row);

    Ref<UIInteractableButton> selectedInteractableButton;
    bool animateIn;
    int defaultSelectedElement;
    SettingsButtons settingsButtons;
    /// Survives the visits to the states that this one opens.
    int currentSelectedIndex;
};

template <class Widget>
Widget& StateOptionsBase::WidgetOf(Engine::Button& row) {
    const Ref<Widget> widget = InteractableButtonOf(row).As<Widget>();
    if (!widget)
        throw std::logic_error("This options row has no " + Engine::SimpleName<Widget>());
    return *widget;
}

} // namespace Vornhalt::Tovrask
