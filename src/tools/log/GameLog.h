#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <cstdint>
#include <string>

namespace Vornhalt::Modules::LogModules {

/// Measures the frame rate a few times a second, and can report it to the developers' log server with the
/// device, the play-through, a tag and where a tracked object is.
class GameLog final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The address and query of a report, or empty while there is no server.
    std::string ReportAddress() const;
    /// Sends one report; the answer is not read.
    Engine::Routine Post();
    /// Starts a new play-through and measures afresh.
    void SetWorldAndReset(const std::string& worldName);

    int FPS() const { return _fps; }
    const std::string& CurrentTag() const { return _currentTag; }
    void SetCurrentTag(std::string tag) { _currentTag = std::move(tag); }
    Ref<Engine::Transform> TrackedObject() const { return _transform; }
    void SetTrackedObject(Ref<Engine::Transform> tracked) { _transform = tracked; }
    const std::string& SessionID() const { return _sessionID; }

    float UpdateRatePerSec = 4;
    /// The log server's scheme and host, such as "http://127.0.0.1:8080", without a "/" at the end. While it
    /// is empty nothing is sent.
    std::string server;

private:
    void OnStart() override { SetWorldAndReset("UnknownWorld"); }
    void OnUpdate() override;

    Ref<Engine::Transform> _transform;
    std::uint32_t _frameCount = 0;
    int _fps = 0;
    /// Seconds since the last measurement.
    float _dt = 0;
    std::string _sessionID;
    float _realTimeSinceStartup = 0;
    std::string _currentTag = "default_tag";
};

} // namespace Vornhalt::Modules::LogModules
