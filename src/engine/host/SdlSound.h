#pragma once

#include "engine/host/SoundDevice.h"

#include <cstdint>

namespace Engine {

/// The machine's default sound device. Without one it logs a warning and does not open.
class SdlSound final : public SoundDevice {
public:
    SdlSound() = default;
    SdlSound(const SdlSound&) = delete;
    ~SdlSound() override { Close(); }

    bool Open(Fill mixerFill) override;
    void Close() override;
    /// The buffer that it asks for: SDL plays it out while it asks for the next.
    int QueuedFrames() const override { return bufferFrames; }

private:
    Fill fill;
    std::uint32_t device = 0;
    int bufferFrames = 0;
};

} // namespace Engine
