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

private:
    Fill fill;
    std::uint32_t device = 0;
};

} // namespace Engine
