#pragma once

#include "engine/host/PadEvents.h"
#include "engine/host/PadOutput.h"

#include <optional>
#include <vector>

namespace Engine {

class HeadlessHost;

/// The headless host's pads: plugged in by hand, played by sending `PadEvent`s, and open to inspection.
class HeadlessPads final : public PadOutput {
public:
    struct Output {
        Rumble rumble{};
        std::optional<Color> light;
    };

    explicit HeadlessPads(HeadlessHost& host) : host(host) {}

    /// Gives the number that the pad's events carry.
    int Plug(PadInfo info = {});
    void Unplug(int pad);
    const Output& OutputOf(int pad) const { return outputs.at(pad); }

    void SetRumble(int pad, Rumble rumble) override { outputs.at(pad).rumble = rumble; }
    void SetLight(int pad, Color color) override { outputs.at(pad).light = color; }

private:
    HeadlessHost& host;
    std::vector<Output> outputs;
};

} // namespace Engine
