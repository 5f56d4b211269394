#pragma once

#include "engine/core/Global.h"
#include "engine/host/Host.h"
#include "engine/scene/System.h"

#include <cstdint>
#include <filesystem>
#include <limits>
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
    /// Runs the updates that the time since the last frame needs, one ending at the moment of each press and
    /// release and none longer than `Time::longestUpdate`, then draws if the host shows it.
    void RunFrame();
    /// Draws the scene as it stands, without presenting it.
    void Draw();

private:
    /// Where an update must end for an event.
    struct Cut {
        double moment; ///< Infinite when none must.
        bool isForMove;
    };

    /// The next after `from`. With `atOnce`, presses from `from` and before end an update of no length there.
    Cut NextCut(double from, bool atOnce) const;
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
    /// The moment of the last update that a move ended.
    double lastMoveCut = -std::numeric_limits<double>::infinity();
    double unsteppedSeconds = 0;
};

} // namespace Engine
