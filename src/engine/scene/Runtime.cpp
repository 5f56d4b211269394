#include "engine/scene/Runtime.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// Keeps rounding from giving an event an update of its own, or from losing a fixed step.
constexpr double timeTolerance = 1e-6;

/// How an event ends an update: a press or a release at its own moment, so that it meets the clocks and the
/// sound of that moment; a move too, unless a move has ended one less than `Time::moveGrain` before; the
/// wheel, the focus and the pads coming and going never, for nothing in them is timed.
enum class Timing { None, Press, Move };

struct TimingOf {
    Timing operator()(const KeyEvent&) const { return Timing::Press; }
    Timing operator()(const MouseButtonEvent&) const { return Timing::Press; }
    Timing operator()(const MouseMoveEvent&) const { return Timing::Move; }
    Timing operator()(const FingerEvent& event) const {
        return event.kind == FingerEvent::Kind::Move ? Timing::Move : Timing::Press;
    }
    /// Sticks and triggers report every step of their travel.
    Timing operator()(const PadEvent& event) const {
        return event.element >= PadElement::LeftTrigger ? Timing::Move : Timing::Press;
    }
    Timing operator()(const auto&) const { return Timing::None; }
};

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
    // However seldom frames are drawn, a press meets the clocks of its own moment. One that came at or
    // before the moment of the last update (polled only after it, or in a stall beyond what is caught up)
    // is met at once, in an update of no length.
    double from = now - std::clamp(now - Time::Moment(), 0.0, Time::longestCatchUp);
    if (const double dropped = from - Time::Moment(); dropped > 0) {
        const std::chrono::duration<double> sinceEpoch = Time::Utc().time_since_epoch();
        Log::Info(
            "The game stalled: {:.3f} s since the last update, of which {:.3f} s are dropped, at {:.6f} s "
            "of the system clock",
            now - Time::Moment(), dropped, sinceEpoch.count());
    }
    for (bool isFirst = true; isFirst || from < now; isFirst = false) {
        const Cut cut = NextCut(from, isFirst);
        const double until = std::min(cut.moment, now);
        RunUpdates(from, until, until == now);
        if (cut.isForMove && cut.moment <= now)
            lastMoveCut = until;
        from = until;
    }

    if (host.ShowsFrames()) {
        Draw();
        host.Present();
    }
}

Runtime::Cut Runtime::NextCut(double from, bool atOnce) const {
    Cut next{std::numeric_limits<double>::infinity(), false};
    for (const TimedEvent& event : events) {
        const Timing timing = std::visit(TimingOf{}, event.event);
        // A late move comes with the next update; one that waits behind a later event, with that.
        if (event.time <= from + timeTolerance && !(atOnce && timing == Timing::Press))
            continue;
        const double moment =
            std::max({event.time, from, timing == Timing::Move ? lastMoveCut + Time::moveGrain : from});
        if (timing != Timing::None && moment < next.moment)
            next = {moment, timing == Timing::Move};
    }
    return next;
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
