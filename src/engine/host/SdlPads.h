#pragma once

#include "engine/host/HostEvent.h"
#include "engine/host/PadOutput.h"

#include <optional>

union SDL_Event;

namespace Engine {

/// The window host's pads. Where SDL cannot look for any, there simply are none.
class SdlPads final : public PadOutput {
public:
    SdlPads();
    SdlPads(const SdlPads&) = delete;
    ~SdlPads() override;

    /// Opens and closes pads as they come and go. None for an event that is not about a pad.
    std::optional<HostEvent> Translate(const SDL_Event& event);

    void SetRumble(int pad, Rumble rumble) override;
    void SetLight(int pad, Color color) override;

private:
    bool isOpen;
};

} // namespace Engine
