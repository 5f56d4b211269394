#pragma once

#include "services/analytics/AnalyticsBackEnds.h"

namespace Vornhalt::Services {

/// Is told how songs begin and end. The caller gets no result.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void CompletedSongEvent(const Tovrask::LevelDefinition& level, const LevelScores& levelScores,
                                    const PlayedSong& played);
    void UncompletedSongEvent(const Tovrask::LevelDefinition& level);
    void StartedSongEvent(const Tovrask::LevelDefinition& level);
    void UncompletedTutorial(int step);

protected:
    virtual void Send(std::string_view name, const AnalyticsDataEvents::Parameters& parameters) = 0;
};

/// Hands each event to both back ends; to the second only once that is ready. Nothing is sent again later.
class LiveAnalyticsService final : public IAnalyticsService, public Engine::Tracked {
public:
    explicit LiveAnalyticsService(
        std::shared_ptr<CustomEventSink> customEvents = std::make_shared<CustomEventSink>(),
        std::shared_ptr<SessionEventSink> sessionEvents = std::make_shared<SessionEventSink>());

    /// Sent a second time under the level's id, without its blanks.
    void CompletedSongEvent(const Tovrask::LevelDefinition& level, const LevelScores& levelScores,
                            const PlayedSong& played) override;

private:
    void Send(std::string_view name, const AnalyticsDataEvents::Parameters& parameters) override;
    void OnDependenciesChecked(SessionEventSink::DependencyStatus status);

    std::shared_ptr<CustomEventSink> customEvents;
    std::shared_ptr<SessionEventSink> sessionEvents;
    bool isSessionSinkReady = false;
};

/// Writes one line to the log for each event.
class MockAnalyticsService final : public IAnalyticsService {
    void Send(std::string_view name, const AnalyticsDataEvents::Parameters& parameters) override;
};

namespace Analytics {

/// The live service, started on first use.
IAnalyticsService& GetService();

} // namespace Analytics

} // namespace Vornhalt::Services
