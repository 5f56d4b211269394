/*
 * Counts frames and their time until one measuring interval is over, then turns them into a
 * whole-number frame rate. A report is built on request from that rate, the session, the tag, the
 * device and the tracked position, and Post sends it as the query of a GET request.
 * SetWorldAndReset names the session that later reports carry, with a stamp that
 * LogRowItem::SessionIDTime can read back.
 */
#include "tools/log/GameLog.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/WebRequest.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace Vornhalt::Modules::LogModules {

ENGINE_REGISTER(GameLog);

namespace {

/// What every report's name starts with, and its project.
constexpr std::string_view project = "prellion_";

std::string WithoutWhitespace(std::string text) {
    // The letter is taken as unsigned char because std::isspace is undefined for negative values,
    // which a plain char can hold in UTF-8 text.
    std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
    return text;
}

// The stamp holds no blank, so the last blank of a session id marks where it begins, even after a
// world name with blanks.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Engine::Time::Utc());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%y%m%d-%H:%M:%S", &utc);
    return stamp.data();
}

} // namespace

void GameLog::Describe(Engine::Fields& fields) {
    fields("UpdateRatePerSec", UpdateRatePerSec);
    fields("server", server);
}

void GameLog::SetWorldAndReset(const std::string& worldName) {
    _sessionID = worldName + " " + UtcStamp();
    // _fps is left alone, so the old rate shows until the next measurement is complete.
    _frameCount = 0;
    _dt = 0;
}

void GameLog::OnUpdate() {
    _realTimeSinceStartup = Engine::Time::Real();
    ++_frameCount;
    _dt += Engine::Time::Delta();
    const float measuringTime = 1 / UpdateRatePerSec;
    // The interval must be exceeded, not just reached. With 4 measurements a second and 32 steady
    // frames a second, the eighth frame brings _dt to exactly 0.25 and counting goes on; the ninth
    // gives 9 / 0.28125 = 32.
    if (_dt <= measuringTime)
        return;
    _fps = static_cast<int>(static_cast<float>(_frameCount) / _dt);
    // The next measurement starts afresh: time carried over would belong to frames already counted, and a
    // steady 60 frames a second would read 56.
    _dt = 0;
    _frameCount = 0;
}

std::string GameLog::ReportAddress() const {
    if (server.empty())
        return {};
    using Engine::WebRequest;
    const std::string device = Engine::Application::DeviceName();
    std::string address =
        server + "/log.php?name=" + WebRequest::Escape(std::string(project) + WithoutWhitespace(device)) +
        "&project=" + std::string(project) + "&session_id=" + WebRequest::Escape(_sessionID) +
        "&device=" + WebRequest::Escape(device) + "&tag=" + WebRequest::Escape(_currentTag) +
        "&elapsed_time=" + WebRequest::Escape(Engine::Format("{0}", _realTimeSinceStartup)) +
        "&frame_rate=" + std::to_string(_fps);
    if (_transform) {
        const glm::vec3 position = _transform->Position();
        // One decimal and the "(x, y, z)" form, which LogRowItem::ParseVector takes apart again.
        // Without a tracked object the parameter is left out.
        address += "&track_pos=" + WebRequest::Escape(Engine::Format("({0:0.0}, {1:0.0}, {2:0.0})",
                                                                     position.x, position.y, position.z));
    }
    return address;
}

Engine::Routine GameLog::Post() {
    const std::string address = ReportAddress();
    if (address.empty())
        co_return;
    std::unique_ptr<Engine::WebRequest> request;
    try {
        request = Engine::WebRequest::Get(address);
    } catch (const std::exception& error) {
        Engine::Log::Warning("Failed Post to {} {}", address, error.what());
        co_return;
    }
    // Polled once per step, so the game runs on while the answer is awaited.
    while (!request->Poll())
        co_yield Engine::nextStep;
    if (!request->Error().empty())
        Engine::Log::Warning("Failed Post to {} {}", address, request->Error());
}

} // namespace Vornhalt::Modules::LogModules
