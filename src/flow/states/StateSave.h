#pragma once

#include "framework/application/ApplicationState.h"

namespace Vornhalt {
class MenuModule;
class ViewSaveFailed;
} // namespace Vornhalt

namespace Vornhalt::Tovrask {

class UserData;

/// The one place where the profile is written. When that fails, the player can try again or go on without.
class StateSave final : public Applications::ApplicationState {
public:
    /// `onSavingDone` changes state onwards. The state that made it is gone by then, unless it holds that
    /// state.
    StateSave(UserData& dataToSave, Action onSavingDone);

    Routine PreloadRoutine() override;
    void Begin() override { Save(); }
    void Update() override;
    /// Not while the profile is being written.
    void GotoStateTitle() override;

private:
    void Save();
    void OnSaveComplete(bool success);
    void ShowFailedSave();
    void HideFailedSave();
    ViewSaveFailed& FailureView() const;

    Ref<UserData> dataToSave;
    Action onSavingDone;
    Ref<MenuModule> menuModule;
    bool waitingForUserInput = false;
};

} // namespace Vornhalt::Tovrask
