/*
 * Turns song and tutorial events into a name with parameters and passes them on through the
 * virtual Send. The base class builds the parameters, so a service has to supply Send alone. The
 * live service gives each event to the custom sink at once, and to the session sink only after
 * OnDependenciesChecked has marked that one ready; the mock writes a log line.
 */
#include "services/analytics/Analytics.h"

#include "engine/core/Enum.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "flow/session/LevelDefinition.h"

namespace Vornhalt::Services {

using AnalyticsDataEvents::Parameters;
using Tovrask::LevelDefinition;

void IAnalyticsService::CompletedSongEvent(const LevelDefinition& level, const LevelScores& levelScores,
                                           const PlayedSong& played) {
    Send("CompletedSongEvent", AnalyticsDataEvents::CompletedSongEvent(level, levelScores, played));
}

void IAnalyticsService::UncompletedSongEvent(const LevelDefinition& level) {
    Send("UncompletedSongEvent", AnalyticsDataEvents::UncompletedSongEvent(level));
}

void IAnalyticsService::StartedSongEvent(const LevelDefinition& level) {
    Send("StartedSong", AnalyticsDataEvents::StartSongEvent(level));
}

void IAnalyticsService::UncompletedTutorial(int step) {
    Send("UncompletedTutorial", AnalyticsDataEvents::UncompletedTutorial(step));
}

LiveAnalyticsService::LiveAnalyticsService(std::shared_ptr<CustomEventSink> customEvents,
                                           std::shared_ptr<SessionEventSink> sessionEvents)
    : customEvents(std::move(customEvents)), sessionEvents(std::move(sessionEvents)) {
    // `this->` is needed: the plain name is the parameter, which has been moved from and is empty.
    // The answer may come during this call, by which time both members and the ready flag are
    // initialised.
    this->sessionEvents->CheckAndFixDependencies({this, &LiveAnalyticsService::OnDependenciesChecked});
}

void LiveAnalyticsService::OnDependenciesChecked(SessionEventSink::DependencyStatus status) {
    constexpr std::chrono::minutes sessionTimeout{30};
    isSessionSinkReady = status == SessionEventSink::DependencyStatus::Available;
    if (isSessionSinkReady) {
        Engine::Log::Info("Enabling data collection.");
        sessionEvents->EnableCollection(sessionTimeout);
    } else {
        Engine::Log::Error("Could not resolve the dependencies of analytics: {}", Engine::EnumName(status));
    }
    Engine::Log::Info("Session analytics available: {}", isSessionSinkReady);
}

void LiveAnalyticsService::CompletedSongEvent(const LevelDefinition& level, const LevelScores& levelScores,
                                              const PlayedSong& played) {
    const Parameters parameters = AnalyticsDataEvents::CompletedSongEvent(level, levelScores, played);
    Send("CompletedSongEvent", parameters);
    // Gives each level an event of its own: the id "Blue Sky 2" becomes the name "BlueSky2".
    Send(Engine::ReplaceAll(level.levelId, " ", ""), parameters);
}

void LiveAnalyticsService::Send(std::string_view name, const Parameters& parameters) {
    const AnalyticsResult result = customEvents->CustomEvent(name, parameters);
    // The report of a refusal goes straight to the sink, not through Send, so a refused report
    // cannot start another. The refused event itself still goes on to the session sink below.
    if (result != AnalyticsResult::Ok)
        customEvents->CustomEvent("CustomEventFailed",
                                  {{"CustomEvent", std::string(name)}, {"Reason", Engine::EnumName(result)}});
    if (isSessionSinkReady)
        sessionEvents->LogEvent(name, parameters);
}

void MockAnalyticsService::Send(std::string_view name, const Parameters& parameters) {
    Engine::Log::Info(AnalyticsDataEvents::Describe(name, parameters));
}

IAnalyticsService& Analytics::GetService() {
    return Engine::Global<LiveAnalyticsService>();
}

} // namespace Vornhalt::Services
