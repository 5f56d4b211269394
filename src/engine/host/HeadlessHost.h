#pragma once

#include "engine/host/HeadlessPads.h"
#include "engine/host/HeadlessSound.h"
#include "engine/host/Host.h"
#include "engine/host/OffscreenSurface.h"

namespace Engine {

/// A host without a window, whose clock moves only when told to and whose events are those queued by hand.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    void Advance(double seconds) { WaitUntil(now + seconds); }
    /// Queues an event that happens now, or that many seconds from now.
    void Send(HostEvent event, double delay = 0);

    double Now() const override { return now; }
    std::chrono::system_clock::time_point Utc() const override;
    void WaitUntil(double time) override;
    void PollEvents(std::vector<TimedEvent>& events) override;
    HeadlessPads& Pads() override { return pads; }
    HeadlessSound& Sound() override { return sound; }

    const ScreenInfo& Screen() const override { return screen; }
    void SetCursorVisible(bool) override {}
    bool ShowsFrames() const override { return false; }
    void Present() override {}
    bool IsDrawing() const override { return surface.has_value(); }
    void StartDrawing() override;

    std::filesystem::path DataFolder() const override { return dataFolder; }
    std::string Language() const override { return language; }
    std::string DeviceName() const override { return deviceName; }
    bool IsOnline() override { return isOnline; }
    bool OpenAddress(const std::string& address) override;

    /// What the game is told; change them at will.
    ScreenInfo screen{.isTouchScreen = true};
    std::string language = "en";
    std::string deviceName = "Headless Device";
    bool isOnline = true;
    std::chrono::system_clock::time_point utcAtStart = std::chrono::sys_days{std::chrono::year{2030} / 1 / 1};

    std::vector<std::string> openedAddresses;

private:
    std::filesystem::path dataFolder;
    std::vector<TimedEvent> queue;
    HeadlessPads pads{*this};
    HeadlessSound sound;
    std::optional<OffscreenSurface> surface;
    double now = 0;
    /// When a sound device that plays on its own asks for more.
    double nextSoundRequest = 0;
};

} // namespace Engine
