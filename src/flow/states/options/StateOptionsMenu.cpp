/*
 * Runs the main options list, which can be opened from the main menu, from song selection or over
 * a paused game, and adapts its backdrop and its rows to that. Most rows edit pendingSettings, and
 * OnCancelClicked compares it with the live settings to decide whether to ask about saving. The
 * audio profile is the exception: it is stored on the device at once, and the list is rebuilt
 * because its rows depend on it. Rows that open another state hand over the session, and those
 * that return here also pass this state or a callback to it.
 */
#include "flow/states/options/StateOptionsMenu.h"

#include "audio/AudioModule.h"
#include "audio/AudioShortcut.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/states/StateSave.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTutorial.h"
#include "flow/states/options/StateCalibrateLatency.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "flow/states/options/StateOptionsGraphics.h"
#include "framework/application/ApplicationSession.h"
#include "services/profile/UserData.h"
#include "services/settings/LocalSettings.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/menu/PolicyPages.h"
#include "ui/views/ViewGameLoading.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/widgets/MenuSound.h"
#include "ui/widgets/list/UISettingsList.h"
#include "ui/widgets/values/UIButtonSlider.h"
#include "ui/widgets/values/UIButtonToggle.h"

namespace Vornhalt::Tovrask {
namespace {

// In seconds of real time.
constexpr float inputGuard = 0.2f;
// The time over which the idle song fades out when calibration starts.
constexpr float idleMusicFade = 1;

// These two numbers are also positions in the texts that BindAudioProfile passes to its toggle, so
// the order there must match.
constexpr int speakerProfile = 0;
constexpr int wirelessProfile = 1;

/// The sliders' steps, in milliseconds and in hundredths.
constexpr float latencyStep = 5;
// The latency slider runs this far to both sides of zero, from -500 to 500.
constexpr float latencyRange = 500;
constexpr float volumeStep = 5;
constexpr float volumeRange = 100;

template <class State>
bool Is(const std::shared_ptr<Applications::ApplicationState>& state) {
    // A null state gives false, since a dynamic_cast of a null pointer yields null. Begin then
    // takes its last branch.
    return dynamic_cast<const State*>(state.get()) != nullptr;
}

} // namespace

void StateOptionsMenu::Begin() {
    StateMenuModuleBase::Begin();
    // Set from InputClock, which this class overrides with real time, so the guard still runs out
    // when game time is stopped just below.
    interactiveAt = InputClock() + inputGuard;
    // The state to return to tells where the options were opened. The main menu gets its scene and
    // song selection its idle song; anything else is treated as a running game, whose time is
    // stopped.
    if (Is<StateMainMenu>(onEndState))
        ShowDioramaScene(gameSession->isSingleplayer, 0, 0);
    else if (Is<StateSelectSongSingleplayer>(onEndState))
        AudioModule::AudioProvider().PlaySingleInstance(AudioShortcut::SONG_IDLE);
    else
        Engine::Time::SetScale(0);

    ShowView("menu.options");
    // The main menu keeps its scene fully visible; over anything else the background is darkened.
    viewSettingsMenu->darkenImage->SetEnabled(!Is<StateMainMenu>(onEndState));
    AnimateListIn();
    viewSettingsMenu->inputIndicators->Owner().SetActive(false);
}

void StateOptionsMenu::GotoStateTitle() {
    // From a paused game, the way to the title goes through the pause state, which is made current
    // first and then leaves in its own manner.
    if (Is<StateGamePause>(onEndState)) {
        ChangeState(onEndState);
        onEndState->GotoStateTitle();
    } else {
        StateOptionsBase::GotoStateTitle();
    }
}

void StateOptionsMenu::ChangeToThisState() {
    ChangeState(shared_from_this());
}

void StateOptionsMenu::ResetProgress() {
    PlayMenuConfirmSound();
    // Passed both as the state to come back to and as the one that follows, so the player ends up
    // in these options whichever way the question is answered.
    const auto self = shared_from_this();
    ChangeState(std::make_shared<StateOptionsConfirm>(
        gameSession, viewSettingsMenu->confirmDialog, self, self,
        [](StateOptionsConfirm&) {
            // The reset changes the profile in memory, and the dirty flag marks it as having
            // something to store. There is no handler for No, as nothing has been done by then
            // that needs undoing.
            UserData& userData = ApplicationSession::OnlineUserData();
            userData.ResetProgression();
            userData.isDirty = true;
        },
        nullptr, "menu.settings.reset"));
}

StateOptionsBase::SettingsButtons StateOptionsMenu::CreateContentList() {
    // Anything but the speaker profile counts as wireless. This one value governs the explanatory
    // text, the calibration row and the latency row, so they appear and vanish together.
    const bool isWireless = LocalSettings::Instance().audioProfile != speakerProfile;
    viewSettingsMenu->soundTextDescription->Owner().SetActive(isWireless);
    const UISettingsList& list = List();
    const auto bind = [this](void (StateOptionsMenu::*binding)(UIDataModel&, Engine::Button&)) {
        return Callback<void(UIDataModel&, Engine::Button&)>(this, binding);
    };
    // Lets both volume rows share BindVolume; the captured flag tells them apart.
    const auto bindVolume = [this](bool isMusic) {
        return Callback<void(UIDataModel&, Engine::Button&)>(
            this,
            [this, isMusic](UIDataModel& model, Engine::Button& row) { BindVolume(model, row, isMusic); });
    };
    const auto action = [this](void (StateOptionsMenu::*rowAction)()) { return Action(this, rowAction); };

    // The rows appear in the order they are added. With everything displayed and a wireless
    // profile there are eleven; with a speaker profile and the short list, seven remain, from the
    // audio preset to the terms.
    SettingsButtons rows;
    AddToContentList("", "menu.options.audiopreset", list.toggleButtonMultipleTemplate,
                     bind(&StateOptionsMenu::BindAudioProfile), rows);
    // Calibration needs both conditions, whereas the latency slider below needs only the wireless
    // profile, so the short list still lets the delay be set by hand.
    if (displayAllOptions && isWireless)
        AddToContentList("", "menu.options.calibrate", nullptr, nullptr, rows,
                         action(&StateOptionsMenu::OnCalibrateInput));
    if (isWireless)
        AddToContentList("", "menu.options.inputlatency", list.pointSliderTemplate,
                         bind(&StateOptionsMenu::BindInputLatency), rows);
    if (displayAllOptions)
        AddToContentList("", "menu.options.graphics", nullptr, nullptr, rows,
                         action(&StateOptionsMenu::OnGraphics));
    AddToContentList("", "menu.options.volume.effects", list.fillerSliderTemplate, bindVolume(false), rows);
    AddToContentList("", "menu.options.volume.music", list.fillerSliderTemplate, bindVolume(true), rows);
    AddToContentList("", "menu.options.invertcontrols", list.toggleButtonTemplate,
                     bind(&StateOptionsMenu::BindInvertControls), rows);
    if (displayAllOptions)
        AddToContentList("", "menu.showtutorial", nullptr, nullptr, rows,
                         action(&StateOptionsMenu::OnTutorial));
    AddToContentList("", "menu.changelanguage", nullptr, nullptr, rows,
                     action(&StateOptionsMenu::OnLanguage));
    AddToContentList("", "menu.privacy", nullptr, nullptr, rows, action(&StateOptionsMenu::OnPrivacy));
    AddToContentList("", "menu.tos", nullptr, nullptr, rows, action(&StateOptionsMenu::OnToS));
    return rows;
}

void StateOptionsMenu::OnCancelClicked() {
    if (!IsInteractive())
        return;
    // Played before the comparison, so that leaving directly and being asked sound the same.
    PlayMenuCancelSound();
    // Compares the contents of the two settings objects, which also covers what the graphics and
    // calibration states changed in the shared pending copy. The audio profile is not part of
    // this, as it has already been stored.
    if (GlobalSettings::Live().Equals(*pendingSettings)) {
        TransitionOut();
        ChangeState(onEndState);
        return;
    }
    const auto self = std::static_pointer_cast<StateOptionsMenu>(shared_from_this());
    const auto confirm = std::make_shared<StateOptionsConfirm>(
        gameSession, viewSettingsMenu->confirmDialog, self, onEndState,
        StateOptionsConfirm::Answer(this, &StateOptionsMenu::SaveSettingsAndLeave),
        StateOptionsConfirm::Answer(this, [this](StateOptionsConfirm&) { TransitionOut(); }),
        "menu.settings.save");
    confirm->AutomaticChangeState = false;
    confirm->DefaultSelectedOptionIsConfirm = true;
    ChangeState(confirm);
}

float StateOptionsMenu::InputClock() const {
    // Begin may set the time scale to zero. A clock that followed it would never reach
    // interactiveAt, and the list would stay deaf to input.
    return Engine::Time::Real();
}

void StateOptionsMenu::BindAudioProfile(UIDataModel& model, Engine::Button& row) {
    const ApplicationSession& session = ApplicationSession::Current();
    WidgetOf<UIButtonToggleMultiple>(row).SetData(
        {session.GetString("menu.option.speaker"), session.GetString("menu.option.bluetooth")});
    // Reduces the stored number to one of the two positions, by the same rule as
    // CreateContentList: a stored 3 would show as wireless.
    model.SetDouble(LocalSettings::Instance().audioProfile == speakerProfile ? speakerProfile
                                                                             : wirelessProfile);
    // Added last, because OnSetAudioProfile fills the list again; a call caused by setting the
    // first value would start that while this row is still being bound.
    model.OnDoubleUpdate.Add(this, [this](double profile) { OnSetAudioProfile(Engine::ToInt(profile)); });
}

void StateOptionsMenu::BindInputLatency(UIDataModel& model, Engine::Button& row) {
    UIButtonSlider& slider = WidgetOf<UIButtonSlider>(row);
    // This sets the range; the zero is only a placeholder until the model gets the real value
    // below.
    slider.SetValue(0, -latencyRange, latencyRange);
    slider.incrementValue = latencyStep;
    // The settings hold seconds and the slider shows milliseconds: 0.035 appears as 35, and one
    // step up to 40 is written back as 0.04.
    model.SetFloat(static_cast<float>(pendingSettings->VideoLatency() * 1000));
    model.OnFloatUpdate.Add(
        this, [this](float milliseconds) { pendingSettings->SetVideoLatency(milliseconds / 1000); });
}

void StateOptionsMenu::BindVolume(UIDataModel& model, Engine::Button& row, bool isMusic) {
    UIButtonSlider& slider = WidgetOf<UIButtonSlider>(row);
    slider.SetValue(0, 0, volumeRange);
    slider.incrementValue = volumeStep;
    GlobalSettings& settings = *pendingSettings;
    // Volumes are kept as fractions: 0.8 shows as 80, and a step to 85 is stored as 0.85. Both
    // directions must use volumeRange, or the value would shift with each change.
    model.SetFloat((isMusic ? settings.MusicVolume() : settings.EffectsVolume()) * volumeRange);
    model.OnFloatUpdate.Add(this, [this, isMusic](float value) {
        GlobalSettings& pending = *pendingSettings;
        if (isMusic)
            pending.SetMusicVolume(value / volumeRange);
        else
            pending.SetEffectsVolume(value / volumeRange);
        // Applied before the sound below, so that the player hears the click with the new volumes
        // and can judge them.
        pending.ApplyVolumes();
        PlayMenuSound(AudioShortcut::SFX_MENU_NAVIGATE);
    });
}

void StateOptionsMenu::BindInvertControls(UIDataModel& model, Engine::Button&) {
    model.SetBool(pendingSettings->GetIsControlsInverted());
    // The listener writes to the pending settings alone, so the inversion takes part in the save
    // question on leaving.
    model.OnBoolUpdate.Add(this,
                           [this](bool isInverted) { pendingSettings->SetControlsInverted(isInverted); });
}

void StateOptionsMenu::OnSetAudioProfile(int profile) {
    LocalSettings& device = LocalSettings::Instance();
    device.audioProfile = profile;
    // Saved straight away, so declining the save question later does not bring the earlier profile
    // back.
    device.Save();
    // The profile decides which rows exist, so the list is filled anew; otherwise the calibration
    // and latency rows would not follow the choice.
    Populate();
}

void StateOptionsMenu::OnCalibrateInput() {
    if (!IsInteractive())
        return;
    // Fades out the idle song, which Begin starts when the options were opened from song
    // selection, so that it does not play over the calibration.
    AudioModule::AudioProvider().Stop(AudioShortcut::SONG_IDLE, idleMusicFade, true);
    PlayMenuConfirmSound();
    TransitionOut();
    // Calibration works on the same pending settings, so a new latency shows up in this list's
    // comparison on leaving.
    ChangeState(std::make_shared<StateCalibrateLatency>(gameSession, pendingSettings, shared_from_this()));
}

void StateOptionsMenu::OnGraphics() {
    if (!IsInteractive())
        return;
    PlayMenuConfirmSound();
    TransitionOut();
    // This state is passed as the one to return to, and the pending settings go along, so the
    // question about saving the graphics choices is asked back here.
    ChangeState(std::make_shared<StateOptionsGraphics>(gameSession, pendingSettings, 0, true,
                                                       shared_from_this(), true, 0));
}

void StateOptionsMenu::OnTutorial() {
    PlayMenuConfirmSound();
    TransitionOut();
    // Set before the tutorial state is made, so that the session it receives already carries the
    // flag.
    gameSession->isInTutorial = true;
    ChangeState(std::make_shared<StateTutorial>(gameSession));
}

void StateOptionsMenu::OnLanguage() {
    if (!IsInteractive())
        return;
    PlayMenuConfirmSound();
    TransitionOut();
    // The list holds these options: nothing else may, once it is the current state.
    const Action comeBack = [self = std::static_pointer_cast<StateOptionsMenu>(shared_from_this())] {
        self->ChangeToThisState();
    };
    // The same callback serves both ways out of the language list, so the player returns here in
    // either case.
    ChangeState(std::make_shared<StateLanguageSelect>(gameSession, false, comeBack, comeBack));
}

void StateOptionsMenu::OnPrivacy() {
    PlayMenuConfirmSound();
    // Opens the page without a change of state, so the options stay current behind it.
    PolicyPages::Open(&PolicyPages::privacy);
}

void StateOptionsMenu::OnToS() {
    PlayMenuConfirmSound();
    PolicyPages::Open(&PolicyPages::terms);
}

void StateOptionsMenu::TransitionOut() {
    viewSettingsMenu->TransitionOut();
}

} // namespace Vornhalt::Tovrask
