/*
 * Simulates a machine on a clock that moves only in `WaitUntil`. Sent events wait in a queue
 * sorted by time until `PollEvents` finds them due, and sound may be pulled as the clock passes.
 */
#include "engine/host/HeadlessHost.h"

#include <algorithm>

namespace Engine {

void HeadlessHost::Send(HostEvent event, double delay) {
    const double time = now + delay;
    // Inserting after equal times keeps events of the same moment in the order they were sent.
    queue.insert(std::ranges::upper_bound(queue, time, {}, &TimedEvent::time), {time, std::move(event)});
}

void HeadlessHost::WaitUntil(double time) {
    constexpr double bufferSeconds =
        static_cast<double>(HeadlessSound::bufferFrames) / SoundDevice::framesPerSecond;
    // The clock stops at each request, so whatever reads it while mixing sees that moment.
    // Starting no earlier than `now` skips requests from before the device was open.
    if (sound.playsOnItsOwn && sound.IsOpen())
        for (nextSoundRequest = std::max(nextSoundRequest, now); nextSoundRequest <= time;
             nextSoundRequest += bufferSeconds) {
            now = nextSoundRequest;
            sound.Pull(HeadlessSound::bufferFrames);
        }
    // A time already past leaves the clock where it is.
    now = std::max(now, time);
}

std::chrono::system_clock::time_point HeadlessHost::Utc() const {
    using namespace std::chrono;
    return utcAtStart + duration_cast<system_clock::duration>(duration<double>(now));
}

void HeadlessHost::PollEvents(std::vector<TimedEvent>& events) {
    // An event due exactly now is included.
    const auto future = std::ranges::upper_bound(queue, now, {}, &TimedEvent::time);
    events.insert(events.end(), queue.begin(), future);
    queue.erase(queue.begin(), future);
}

void HeadlessHost::StartDrawing() {
    if (!surface)
        surface.emplace();
    surface->MakeCurrent(screen.size);
}

bool HeadlessHost::OpenAddress(const std::string& address) {
    openedAddresses.push_back(address);
    return true;
}

} // namespace Engine
