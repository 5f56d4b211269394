#pragma once

#include "engine/host/HostEvent.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class PadOutput;
class SoundDevice;

struct ScreenInfo {
    glm::ivec2 size{1280, 720}; ///< Pixels.
    float dotsPerInch = 96;
    int refreshRate = 60;
    bool isFullscreen = false;
    bool isTouchScreen = false;
};

/// All that the runtime knows of the machine it runs on.
class Host {
public:
    virtual ~Host() = default;

    /// The current runtime's host.
    static Host& Current();

    /// Seconds on a clock that never steps back. The sound device's thread reads it too. The window host's is
    /// the machine's monotonic clock, which other programs on the machine can read.
    virtual double Now() const = 0;
    virtual std::chrono::system_clock::time_point Utc() const = 0;
    virtual void WaitUntil(double time) = 0;

    /// Appends what has happened since the last call, oldest first, each at the moment when it happened.
    virtual void PollEvents(std::vector<TimedEvent>& events) = 0;
    virtual PadOutput& Pads() = 0;
    virtual SoundDevice& Sound() = 0;

    virtual const ScreenInfo& Screen() const = 0;
    virtual void SetCursorVisible(bool isVisible) = 0;
    /// Whether anybody would see a frame that was drawn now.
    virtual bool ShowsFrames() const = 0;
    virtual void Present() = 0;
    /// Whether it has an OpenGL context. A host that shows nothing has none until a picture is asked for.
    virtual bool IsDrawing() const = 0;
    /// Makes the context if need be, and fits it to the screen. Throws a `std::runtime_error`.
    virtual void StartDrawing() = 0;

    /// Where saves and preferences go. It need not exist yet.
    virtual std::filesystem::path DataFolder() const = 0;
    /// The user's language as a tag: "en", "pt-BR", "zh-TW".
    virtual std::string Language() const = 0;
    /// The name that the device goes by on its network.
    virtual std::string DeviceName() const = 0;
    /// Whether the device is on a network. Cheap enough to ask in every update; it sends nothing.
    virtual bool IsOnline() = 0;
    /// Shows a web address or a "file://" address in the user's own program for it; false when that fails.
    virtual bool OpenAddress(const std::string& address) = 0;
};

} // namespace Engine
