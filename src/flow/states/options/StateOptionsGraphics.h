#pragma once

#include "flow/states/options/StateOptionsBase.h"

#include <array>
#include <glm/glm.hpp>

namespace Vornhalt::Tovrask {

class StateOptionsConfirm;

/// The graphics options: the scenery, the frame-rate cap and the quality level. The cap and the level are put
/// in force at once, so that the player sees them; the options list's save question keeps or drops them.
class StateOptionsGraphics final : public StateOptionsBase {
public:
    /// The lowest cap that the row shows, in frames a second.
    static constexpr int FrameLimitMinimum = 30;
    static constexpr std::array<int, 3> frameratePresets{30, 60, 120};

    using StateOptionsBase::StateOptionsBase;

    void Begin() override;

    /// An index past the presets stands for no limit.
    void SetFramerateCap(int index);
    /// Among the offered levels.
    void SetQualitySettings(int index);

private:
    SettingsButtons CreateContentList() override;
    void OnCancelClicked() override;

    void BindBackground(UIDataModel& model, Engine::Button& row);
    void BindFramerateCap(UIDataModel& model, Engine::Button& row);
    void BindQuality(UIDataModel& model, Engine::Button& row);
    void KeepFramerateCap(StateOptionsConfirm& confirm);
    void DeclineChanges(StateOptionsConfirm& confirm);

    /// The cap in force here: the pending one on entry, then each new choice.
    int frameLimit = 0;
    /// The screen on entry: its size in pixels, its frames a second, and whether the game fills it.
    glm::ivec2 resolution{0};
    int refreshRate = 0;
    bool fullscreenMode = false;
};

} // namespace Vornhalt::Tovrask
