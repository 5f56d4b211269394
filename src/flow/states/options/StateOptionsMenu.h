#pragma once

#include "flow/states/options/StateOptionsBase.h"

namespace Vornhalt::Tovrask {

class StateOptionsConfirm;

/// The options list: sound, latency, graphics, volumes, steering, the tutorial, the language and the legal
/// pages. It always goes back to the state that opened it; over the paused game it leaves out the rows that
/// would leave the song.
class StateOptionsMenu final : public StateOptionsBase {
public:
    using StateOptionsBase::StateOptionsBase;

    void Begin() override;
    void GotoStateTitle() override;

    /// The language list and the states that this one opens come back through it.
    void ChangeToThisState();
    /// Asks first, and then takes the player back to the start of the game's progress.
    void ResetProgress();

private:
    SettingsButtons CreateContentList() override;
    void OnCancelClicked() override;
    /// Real time, which also runs while the game is paused.
    float InputClock() const override;

    void BindAudioProfile(UIDataModel& model, Engine::Button& row);
    void BindInputLatency(UIDataModel& model, Engine::Button& row);
    void BindVolume(UIDataModel& model, Engine::Button& row, bool isMusic);
    void BindInvertControls(UIDataModel& model, Engine::Button& row);

    void OnSetAudioProfile(int profile);
    void OnCalibrateInput();
    void OnGraphics();
    void OnTutorial();
    void OnLanguage();
    void OnPrivacy();
    void OnToS();

    void TransitionOut();
};

} // namespace Vornhalt::Tovrask
