#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace WindowProbe {

/// Notes, on a thread and a display connection of its own, when the X server is handed each new picture of a
/// window: the game's frames as they come, seen from outside.
class FrameWatch {
public:
    /// Throws a `std::runtime_error` without a display or the damage extension.
    explicit FrameWatch(unsigned long window);
    FrameWatch(const FrameWatch&) = delete;
    ~FrameWatch();

    /// Stops watching and gives the moments of the pictures, by the monotonic clock, in seconds.
    std::vector<double> Stop();

private:
    void Watch(unsigned long window);

    std::atomic<bool> isStopping = false;
    std::vector<double> moments;
    std::thread thread;
};

} // namespace WindowProbe
