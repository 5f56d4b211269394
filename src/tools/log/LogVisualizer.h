#pragma once

#include "engine/scene/Component.h"

#include <chrono>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// One frame-rate report, as the log server keeps it: every value as text.
struct LogRowItem {
    LogRowItem(std::string projectName, std::string sessionID, std::string deviceName,
               std::string elapsedTime, std::string trackPosition, std::string tag, std::string frameRate);

    /// A vector written as "(x, y, z)"; the zero vector for anything with fewer than three numbers.
    static glm::vec3 ParseVector(std::string_view text);

    /// The UTC time in an id of the form "World 261228-22:35:00"; none for any other.
    std::optional<std::chrono::system_clock::time_point> SessionIDTime() const;
    /// 0 when it is not a number.
    int FrameRateInt() const;
    float ElapsedTimeFloat() const;
    glm::vec3 TrackPositionVector3() const { return ParseVector(TrackPosition); }

    std::string ProjectName;
    std::string SessionID;
    std::string DeviceName;
    std::string ElapsedTime;
    std::string TrackPosition;
    std::string Tag;
    std::string FrameRate;
};

/// The reports of each device, play-through by play-through, in the order they came.
class LogModel {
public:
    using Sessions = std::map<std::string, std::vector<LogRowItem>>;

    const Sessions* GetSessions(const std::string& device) const;
    const std::vector<LogRowItem>* GetSession(const std::string& device, const std::string& session) const;
    /// A row without a session is ignored.
    void InsertLogRowItem(const std::string& device, LogRowItem row);

    std::map<std::string, Sessions> Model;
};

/// Turns a play-through's reports into weighted points along the track, and its frame rates into statistics.
/// Sessions are named with "/" in place of their blanks.
class LogVisualizer final : public Engine::Component {
public:
    struct LogPoint {
        /// Where the report was made, raised by a fifth of its elapsed seconds.
        glm::vec3 point{0};
        /// The frame rate over 60.
        float weight = 0;
        std::string tag;
    };

    std::vector<std::string> GetSessionsForDevice(const std::string& device) const;
    void ResetModel();
    void SetVisualizationModel(const std::string& device, const std::string& session);
    /// Logs the frame rates of a play-through, as a whole and tag by tag, and gives the text.
    std::string OutputStatistics(const std::string& device, const std::string& session);

    std::vector<LogPoint> view;
    bool loadFlag = false;
    LogModel model;
};
