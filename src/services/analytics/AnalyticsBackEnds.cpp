/*
 * Logs what it is given: no event is refused and no dependency reported unavailable, so the
 * failure paths of LiveAnalyticsService run only with other sinks.
 */
#include "services/analytics/AnalyticsBackEnds.h"

#include "engine/core/Log.h"

namespace Vornhalt::Services {

using AnalyticsDataEvents::Parameters;

AnalyticsResult CustomEventSink::CustomEvent(std::string_view name, const Parameters& parameters) {
    Engine::Log::Info("Custom event {}", AnalyticsDataEvents::Describe(name, parameters));
    return AnalyticsResult::Ok;
}

void SessionEventSink::CheckAndFixDependencies(Callback<void(DependencyStatus)> onChecked) {
    // Answers before returning, so a caller must be ready for the callback before it makes this
    // call.
    onChecked(DependencyStatus::Available);
}

void SessionEventSink::EnableCollection(std::chrono::minutes sessionTimeout) {
    Engine::Log::Info("A session ends after {} idle minutes", sessionTimeout.count());
}

void SessionEventSink::LogEvent(std::string_view name, const Parameters& parameters) {
    Engine::Log::Info("Session event {}", AnalyticsDataEvents::Describe(name, parameters));
}

} // namespace Vornhalt::Services
