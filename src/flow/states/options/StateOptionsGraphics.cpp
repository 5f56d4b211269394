/*
 * Offers the scenery, the frame-rate cap and the quality level, and applies the last two as soon
 * as they are chosen. CreateContentList notes the cap and the screen as they are on entry, and
 * then the binders fill the rows and connect them to the setters. The setters write to the engine
 * and to pendingSettings together, so the options list that shares those settings can still save
 * or drop the choice. OnCancelClicked asks its own question only when the screen or the target
 * rate differs from what was noted.
 */
#include "flow/states/options/StateOptionsGraphics.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GlobalSettings.h"
#include "flow/session/MenuHelpers.h"
#include "flow/states/options/StateOptionsConfirm.h"
#include "framework/application/ApplicationSession.h"
#include "input/ControlTypeHelper.h"
#include "services/settings/LocalSettings.h"
#include "tools/diagnostics/ScreenLog.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/localization/Globalizer.h"
#include "ui/menu/MenuModule.h"
#include "ui/views/ViewSettingsMenu.h"
#include "ui/widgets/list/UISettingsList.h"
#include "ui/widgets/values/UIButtonToggle.h"

#include <algorithm>

namespace Vornhalt::Tovrask {
namespace {

/// In unscaled seconds after the list's in-animation.
constexpr float inputGuard = 0.1f;

/// The texts of the offered quality levels.
std::string QualityText(std::string_view levelName) {
    // Only two names are tested, so a level with any other name gets the top text: "MobileLow"
    // gives "result.ok", while an unfamiliar name gives "result.perfect".
    const std::string_view stringId = levelName == "MobileLow"      ? "result.ok"
                                      : levelName == "MobileMedium" ? "result.good"
                                                                    : "result.perfect";
    return Globalizer::ToUpper(ApplicationSession::Current().GetString(stringId));
}

// Writes the cap to the device's settings, apart from pendingSettings. The field is set first,
// because both Save and Apply work on the object as it then stands.
void StoreFramerateCap(int cap) {
    LocalSettings& device = LocalSettings::Instance();
    device.frameLimit = cap;
    device.Save();
    device.Apply();
}

} // namespace

void StateOptionsGraphics::Begin() {
    try {
        StateMenuModuleBase::Begin();
        ShowView("menu.options.graphics");
        AnimateListIn();
        // Ignores input until the list has come in, plus a tenth of a second, so that the press
        // that opened it does not also pick a row.
        interactiveAt = InputClock() + inDelay + inputGuard;
        viewSettingsMenu->inputIndicators->Populate(menuModule->GetInputIndicators({"Select", "Back"}),
                                                    {this, &StateOptionsGraphics::OnClickedWithMouse});
    } catch (const std::exception& failure) {
        // On the screen rather than stopping the game: the player can still leave by the close button or
        // Cancel.
        ScreenLog::Log(failure.what());
        // The exception goes no further than this; whatever Begin had not reached by then stays
        // undone.
        Engine::Log::Error(fmt::format("The graphics options could not be shown: {}\n", failure.what()));
    }
}

void StateOptionsGraphics::SetFramerateCap(int index) {
    // BindFramerateCap shows -1 when the cap matches no preset, so a negative index means that
    // nothing was chosen.
    if (index < 0)
        return;
    // Index 1 gives 60 and index 2 gives 120; index 3 lies past the presets and gives
    // MaximumFrameRate.
    const int cap =
        index < std::ssize(frameratePresets) ? frameratePresets[index] : MenuHelpers::MaximumFrameRate;
    // The noted cap moves along with the engine's target, so a choice made in this row does not by
    // itself raise the question in OnCancelClicked. The options list finds it in pendingSettings
    // instead.
    frameLimit = cap;
    pendingSettings->framerateCap = cap;
    Engine::Application::SetTargetFrameRate(cap);
    StoreFramerateCap(cap);
}

void StateOptionsGraphics::SetQualitySettings(int index) {
    const std::vector<int>& levels = MenuHelpers::QualitySettingsIndexes();
    // The index counts the offered levels, while the engine numbers its own. With offered levels
    // 1, 3 and 5, index 1 stands for engine level 3. A level already in force is left alone, which
    // spares a needless switch.
    if (index < 0 || index >= std::ssize(levels) || levels[index] == Engine::Quality::Index())
        return;
    Engine::Quality::Select(levels[index]);
    // Follows the selection, so that the overrides land on the new level; applied earlier, they
    // would go to the one being left.
    MenuHelpers::ApplyOverridesToQualitySettings();
    // Stores the place among the offered levels, not the engine's number, so it must be translated
    // through the same list when read.
    pendingSettings->qualitySettingsIndex = index;
    Engine::Log::Info(fmt::format("Applied quality level \"{}\".\n", Engine::Quality::Current().name));
}

StateOptionsBase::SettingsButtons StateOptionsGraphics::CreateContentList() {
    // These values are taken before the rows are added, because BindFramerateCap reads frameLimit
    // and OnCancelClicked later compares with all four.
    frameLimit = pendingSettings->framerateCap;
    resolution = Engine::Screen::Size();
    refreshRate = Engine::Screen::RefreshRate();
    fullscreenMode = Engine::Screen::IsFullscreen();
    // The options list's word on wireless sound says nothing of the graphics.
    viewSettingsMenu->soundTextDescription->Owner().SetActive(false);
    const UISettingsList& list = List();
    const auto bind = [this](void (StateOptionsGraphics::*binding)(UIDataModel&, Engine::Button&)) {
        return Callback<void(UIDataModel&, Engine::Button&)>(this, binding);
    };
    SettingsButtons rows;
    AddToContentList("", "menu.showbg", list.toggleButtonTemplate,
                     bind(&StateOptionsGraphics::BindBackground), rows);
    AddToContentList("", "menu.options.graphics.framelimit", list.toggleButtonMultipleTemplate,
                     bind(&StateOptionsGraphics::BindFramerateCap), rows);
    AddToContentList("", "menu.quality", list.toggleButtonMultipleTemplate,
                     bind(&StateOptionsGraphics::BindQuality), rows);
    return rows;
}

void StateOptionsGraphics::OnCancelClicked() {
    if (!IsInteractive())
        return;
    // A changed refresh rate counts even at the same size: 1920x1080 at 60 against 1920x1080 at
    // 144 is a change.
    const bool isResolutionChanged =
        resolution != Engine::Screen::Size() || refreshRate != Engine::Screen::RefreshRate();
    // SetFramerateCap keeps both sides equal, so a difference comes from elsewhere. For example,
    // BindFramerateCap raises a pending cap of 20 to 30, which differs from a target still at 20.
    const bool isCapChanged = Engine::Application::TargetFrameRate() != frameLimit;
    const bool isModeChanged = fullscreenMode != Engine::Screen::IsFullscreen();
    if (!isResolutionChanged && !isCapChanged && !isModeChanged) {
        PlayMenuCancelSound();
        viewSettingsMenu->TransitionOut();
        ChangeState(onEndState);
        return;
    }
    Engine::Log::Info(Engine::Format(" Resolution: {0} Frame Cap: {1} Fullscreenmode: {2} ",
                                     isResolutionChanged, isCapChanged, isModeChanged));
    Engine::Log::Info(fmt::format("Resolution: {}x{} @{}", resolution.x, resolution.y, refreshRate));
    Engine::Log::Info(fmt::format("Frame Cap: {}", frameLimit));
    Engine::Log::Info(Engine::Format("Fullscreen Mode: {0}", fullscreenMode));

    const auto confirm = std::make_shared<StateOptionsConfirm>(
        gameSession, viewSettingsMenu->confirmDialog, shared_from_this(), onEndState,
        StateOptionsConfirm::Answer(this, &StateOptionsGraphics::KeepFramerateCap),
        StateOptionsConfirm::Answer(this, &StateOptionsGraphics::DeclineChanges), "menu.settings.apply");
    confirm->AutomaticChangeState = false;
    confirm->DefaultSelectedOptionIsConfirm = true;
    ChangeState(confirm);
}

void StateOptionsGraphics::BindBackground(UIDataModel& model, Engine::Button&) {
    model.SetBool(pendingSettings->renderChunksGraphics);
    // Changes only the pending settings, so the options list's question decides whether it lasts.
    model.OnBoolUpdate.Add(this, [this](bool isShown) { pendingSettings->SetRenderChunks(isShown); });
}

void StateOptionsGraphics::BindFramerateCap(UIDataModel& model, Engine::Button& row) {
    std::vector<std::string> choices;
    // The texts follow the order of the presets, because the position chosen in the row comes back
    // as the index for SetFramerateCap.
    for (const int preset : frameratePresets)
        choices.push_back(fmt::format("{} FPS", preset));
    WidgetOf<UIButtonToggleMultiple>(row).SetData(std::move(choices));

    // Lifts lower values, zero and negative ones included, to 30, so that they show as the first
    // preset.
    frameLimit = std::max(frameLimit, FrameLimitMinimum);
    constexpr int highestLimitedPreset = 60;
    // A cap of 60 is found at 1, and 45 gives -1. Anything above 60 goes to the last preset
    // without a search, so 90 and 240 both show as 120 FPS.
    const auto found = std::ranges::find(frameratePresets, frameLimit);
    // A cap between the presets matches none, and the row shows that it is none of them.
    const int index = frameLimit > highestLimitedPreset ? std::ssize(frameratePresets) - 1
                      : found != frameratePresets.end() ? found - frameratePresets.begin()
                                                        : -1;
    model.SetDouble(index);
    // Added after the model has its value, so that merely showing the row does not store a cap.
    model.OnDoubleUpdate.Add(this, [this](double choice) { SetFramerateCap(Engine::ToInt(choice)); });
}

void StateOptionsGraphics::BindQuality(UIDataModel& model, Engine::Button& row) {
    const std::vector<int>& levels = MenuHelpers::QualitySettingsIndexes();
    std::vector<std::string> choices;
    for (const int level : levels)
        choices.push_back(QualityText(Engine::Quality::Levels()[level].name));
    WidgetOf<UIButtonToggleMultiple>(row).SetData(std::move(choices));

    // Translates the engine's level back to a place in the offered list, and is empty when that
    // level is not offered.
    std::optional<int> index = MenuHelpers::GetQualitySettingsIndex(Engine::Quality::Index());
    if (!index && !levels.empty()) {
        index = 0;
        // With levels 1, 2 and 3 on offer and the engine at 5, level 1 is selected and the row
        // shows index 0, so that the row and the engine agree.
        Engine::Quality::Select(levels.front());
        Engine::Log::Info("As settings was not recognized, lowest was forced in precaution.\n");
    }
    // The fallback is reached only when no levels are offered. The row then has no texts, and
    // SetQualitySettings turns down any index.
    model.SetDouble(index.value_or(0));
    model.OnDoubleUpdate.Add(this, [this](double choice) { SetQualitySettings(Engine::ToInt(choice)); });
}

void StateOptionsGraphics::KeepFramerateCap(StateOptionsConfirm& confirm) {
    // Stored before moving on, so that the device has the cap when the next state begins.
    StoreFramerateCap(frameLimit);
    confirm.GotoNextState();
}

void StateOptionsGraphics::DeclineChanges(StateOptionsConfirm& confirm) {
    // Cancel runs this too, and then comes back with the choices still to be made.
    if (confirm.HasGottenResponse()) {
        // Putting the live values back makes the cap and the level equal to the stored ones again,
        // so the options list no longer finds a difference in them.
        const GlobalSettings& stored = GlobalSettings::Live();
        pendingSettings->framerateCap = stored.framerateCap;
        pendingSettings->qualitySettingsIndex = stored.qualitySettingsIndex;
    }
    viewSettingsMenu->TransitionOut();
}

} // namespace Vornhalt::Tovrask
