#include "engine/scene/Runtime.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Guarded.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace Engine {
namespace {

/// Keeps rounding from giving an event an update of its own, or from losing a fixed step.
constexpr double timeTolerance = 1e-6;

} // namespace

Runtime::Runtime(Host& host, RuntimeOptions options) : host(host) {
    Memory::GiveLargeBlocksBack();
    Global<Host*>() = &host;
    Global<ObjectStore>();
    Global<Time::Clock>() = {.start = host.Now(), .moment = host.Now()};
    Random::Shared() = Random(options.seed);
    ContentFiles::SetFolders(std::move(options.contentFolders));
    ProjectSettings::Current();
    for (const System::Accessor access : System::Registered())
        systems.push_back(&access());
}

Runtime::~Runtime() {
    Global<ObjectStore>().DestroyAll();
}

void Runtime::LoadFirstScene() {
    Scenes::Load(ProjectSettings::Current().firstScene, LoadMode::Replace);
}

void Runtime::Run() {
    double due = host.Now();
    while (!Application::IsQuitting()) {
        RunFrame();
        const int rate = Application::TargetFrameRate();
        // A late frame moves the schedule on rather than being made up for by a hurried one.
        due = std::max(due + 1.0 / (rate > 0 ? rate : host.Screen().refreshRate), host.Now());
        host.WaitUntil(due);
    }
}

void Runtime::RunFrame() {
    host.PollEvents(events);
    const double now = host.Now();
    // Each event ends an update at its own moment, so that it meets the clocks and the sound of that moment
    // however seldom frames are drawn. An event that came before the last update, or in a stall beyond what
    // is caught up, comes with the first.
    double from = now - std::clamp(now - Time::Moment(), 0.0, Time::longestCatchUp);
    do {
        const auto next = std::ranges::find_if(
            events, [from](const TimedEvent& event) { return event.time > from + timeTolerance; });
        const double until = next == events.end() ? now : std::min(next->time, now);
        RunUpdates(from, until, until == now);
        from = until;
    } while (from < now);

    if (host.ShowsFrames()) {
        Draw();
        host.Present();
    }
}

void Runtime::RunUpdates(double from, double until, bool endsFrame) {
    const int count = Time::UpdatesIn(until - from);
    const double step = (until - from) / count;
    for (int left = count - 1; left >= 0; --left)
        Update(until - left * step, step, endsFrame && left == 0);
}

void Runtime::Draw() {
    RunSystems(Phase::Draw);
}

void Runtime::Update(double moment, double seconds, bool isLastOfFrame) {
    const double scaledSeconds = seconds * Time::Scale();
    Global<Time::Clock>().BeginUpdate(moment, seconds);

    auto next = events.begin();
    for (; next != events.end() && (isLastOfFrame || next->time <= moment + Time::eventGrain); ++next)
        Deliver(next->event);
    events.erase(events.begin(), next);
    RunSystems(Phase::Input);
    RunSystems(Phase::UiEvents);
    Guarded(nullptr, "a scene request", Scenes::ServeRequests);

    Scheduler& scheduler = Global<Scheduler>();
    scheduler.RunStarts();
    RunFixedSteps(scaledSeconds);
    scheduler.Run(Tick::Update);
    scheduler.RunRoutines();
    RunSystems(Phase::Animation);
    scheduler.Run(Tick::LateUpdate);
    RunSystems(Phase::Presentation);
    Global<ObjectStore>().EndUpdate();
}

void Runtime::Deliver(const HostEvent& event) {
    for (System* system : systems)
        Guarded(system, "a host event", [&] { system->OnHostEvent(event); });
}

void Runtime::RunFixedSteps(double scaledSeconds) {
    constexpr double step = 1.0 / 50;
    static_assert(static_cast<float>(step) == Time::fixedDelta);
    for (unsteppedSeconds += scaledSeconds; unsteppedSeconds >= step - timeTolerance;
         unsteppedSeconds -= step) {
        Global<Scheduler>().Run(Tick::FixedUpdate);
        RunSystems(Phase::FixedStep);
    }
}

void Runtime::RunSystems(Phase phase) {
    for (System* system : systems)
        Guarded(system, "a phase", [&] { system->Run(phase); });
}

} // namespace Engine
