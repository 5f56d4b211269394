#pragma once

#include "engine/core/Global.h"
#include "engine/host/Host.h"
#include "engine/scene/System.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

struct RuntimeOptions {
    /// Searched in order for each content file.
    std::vector<std::filesystem::path> contentFolders;
    /// Fixes every random choice.
    std::uint64_t seed = 0;
};

/// One run of the engine on a host: owns all objects and all process-wide state, and drives the frame.
/// There is one at a time.
class Runtime {
public:
    /// Throws a `ContentError` when the project's settings cannot be read.
    Runtime(Host& host, RuntimeOptions options);
    ~Runtime();

    /// Opens the scene that the project's settings name as the first. Throws a `ContentError`.
    void LoadFirstScene();

    /// Runs frames at the target frame rate until the application quits.
    void Run();
    /// Runs the updates that the time since the last frame needs, one ending at each event's moment and none
    /// longer than `Time::longestUpdate`, then draws if the host shows it.
    void RunFrame();
    /// Draws the scene as it stands, without presenting it.
    void Draw();

private:
    /// Equal updates from the moment `from` to `until`.
    void RunUpdates(double from, double until, bool endsFrame);
    /// Delivers the events up to a little after its moment; the last update of a frame delivers all.
    void Update(double moment, double seconds, bool isLastOfFrame);
    void Deliver(const HostEvent& event);
    void RunFixedSteps(double scaledSeconds);
    void RunSystems(Phase phase);

    Globals globals;
    Host& host;
    std::vector<System*> systems;
    std::vector<TimedEvent> events;
    double unsteppedSeconds = 0;
};

} // namespace Engine
