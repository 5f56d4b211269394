#pragma once

#include "framework/Vocabulary.h"
#include "services/analytics/AnalyticsDataEvents.h"

#include <chrono>

namespace Vornhalt::Services {

enum class AnalyticsResult {
    Ok,
    NotInitialized,
    AnalyticsDisabled,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    InvalidData,
    UnsupportedPlatform,
};

/// Takes events from the start, and may refuse one. This one writes them to the log: nothing leaves the
/// device.
class CustomEventSink {
public:
    virtual ~CustomEventSink() = default;

    virtual AnalyticsResult CustomEvent(std::string_view name,
                                        const AnalyticsDataEvents::Parameters& parameters);
};

/// Takes events once it has found what it depends on and has been switched on. This one too writes them to
/// the log.
class SessionEventSink {
public:
    enum class DependencyStatus { Available, Unavailable };

    virtual ~SessionEventSink() = default;

    /// Answers on the main thread, now or later.
    virtual void CheckAndFixDependencies(Callback<void(DependencyStatus)> onChecked);
    virtual void EnableCollection(std::chrono::minutes sessionTimeout);
    virtual void LogEvent(std::string_view name, const AnalyticsDataEvents::Parameters& parameters);
};

} // namespace Vornhalt::Services
