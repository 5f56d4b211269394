#pragma once

#include "engine/core/Tracked.h"
#include "engine/host/PadEvents.h"
#include "engine/host/PadOutput.h"
#include "engine/input/ButtonState.h"
#include "engine/input/ControllerType.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// The keyboard, the mouse or a pad. It lasts as long as the runtime, and a pad that is plugged in again is
/// the same controller.
class Controller final : public Tracked {
public:
    static constexpr std::string_view noHardwareId = "00000000-0000-0000-0000-000000000000";
    /// How far an element must be pushed to count as held.
    static constexpr float pressPoint = 0.5f;
    static constexpr int motorCount = std::tuple_size_v<Rumble>;

    Controller(ControllerType type, int id, PadInfo info);

    ControllerType Type() const { return type; }
    /// Counts from 0 among the controllers of its type.
    int Id() const { return id; }
    const std::string& Name() const { return info.name; }
    /// The GUID of its model, in lower case.
    std::string_view HardwareId() const;
    bool IsConnected() const { return type != ControllerType::Joystick || hostPad; }
    /// `Time::Unscaled` of the last update in which it was in use; 0 when it never was.
    float LastActiveTime() const { return lastActiveTime; }

    /// How far the element is pushed, from 0 to 1. The pole picks the half of a stick; buttons ignore it.
    float Value(int element, Pole pole) const;
    ButtonState State(int element, Pole pole = Pole::Positive) const;

    /// The strength is from 0 to 1, and lasts until it is set again.
    void SetVibration(int motor, float strength);
    void StopVibration() { SendRumble({}); }
    void SetLightColor(Color color);

    /// What the device does, to be seen from the next snapshot on. An unknown element is ignored.
    void Report(int element, float value);
    void ReportActivity() { wasUsed = true; }
    void ReleaseAll();

private:
    friend class Controllers;

    struct Element {
        float value = 0;
        float previous = 0;
        float reported = 0;
        /// A button's presses and releases that are still to be shown, one in each update.
        int pendingChanges = 0;
        /// The last push of a stick past the press point since the snapshot before; 0 when there was none.
        float flick = 0;
    };

    /// True when something was newly pushed or moved.
    bool Step();
    bool IsStick(int element) const;
    float Half(float value, int element, Pole pole) const;
    void SendRumble(Rumble strengths);

    ControllerType type;
    int id;
    PadInfo info;
    std::optional<int> hostPad;
    std::vector<Element> elements;
    Rumble rumble{};
    float lastActiveTime = 0;
    bool wasUsed = false;
};

} // namespace Engine
