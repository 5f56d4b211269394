#pragma once

#include <filesystem>

namespace WindowProbe {

struct KeysRequest {
    /// A line a key: its song time in seconds, its name, and "down" or "up".
    std::filesystem::path plan;
    /// The game's log, which tells when the song clock joined its sound.
    std::filesystem::path log;
    /// The game's window, whose frames are measured.
    unsigned long window = 0;
};

/// Presses and lets go the keys of the plan at their song times in the real game, once its log tells by the
/// monotonic clock when the song clock joined its sound, and prints the lengths of the game's frames
/// meanwhile. 0 when the X server made 99 % of the keys within 2 ms of their time, and all within 5 ms.
int PlayKeys(const KeysRequest& request);

} // namespace WindowProbe
