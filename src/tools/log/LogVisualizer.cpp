/*
 * Keeps reports by device and session and works them out on demand. InsertLogRowItem files the
 * rows as text, and the numbers are parsed anew whenever a row is read. SetVisualizationModel
 * makes points for drawing from one session, while OutputStatistics sums up the same session's
 * frame rates; both skip rows at the zero position. Callers pass session names with "/" for
 * blanks, which are turned back before the lookup.
 */
#include "tools/log/LogVisualizer.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <limits>

ENGINE_REGISTER(LogVisualizer);

namespace {

/// A frame rate above this is acceptable.
constexpr int acceptableFrameRate = 55;

// Works on its own copy, so the model's keys stay as they are. "World 261228-22:35:00" goes out as
// "World/261228-22:35:00" and comes back the same, provided the id has no "/" of its own.
std::string Replaced(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

template <class Number>
Number ParseOrZero(std::string_view text) {
    // Blanks are cut off first because std::from_chars does not skip them, and the numbers after a
    // comma in "(1.0, 2.0, 3.0)" start with one.
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, last - first + 1);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "60" gives 60, but "60fps" gives 0, as does "12.5" read
    // as an int or a value too large for the type.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

/// The frame rates of some rows, as the statistics count them.
struct FrameRates {
    int count = 0;
    int acceptable = 0;
    double sum = 0;
    // Starts at the largest int so that the first rate added replaces it.
    int lowest = std::numeric_limits<int>::max();
    int highest = 0;

    void Add(int frameRate) {
        ++count;
        // Adds 1 or 0. The limit itself does not count: 55 is not acceptable, 56 is.
        acceptable += frameRate > acceptableFrameRate;
        sum += frameRate;
        lowest = std::min(lowest, frameRate);
        highest = std::max(highest, frameRate);
    }
    double Average() const { return count > 0 ? sum / count : 0; }
    double AcceptableShare() const { return count > 0 ? static_cast<double>(acceptable) / count : 0; }
};

} // namespace

LogRowItem::LogRowItem(std::string projectName, std::string sessionID, std::string deviceName,
                       std::string elapsedTime, std::string trackPosition, std::string tag,
                       std::string frameRate)
    : ProjectName(std::move(projectName)),
      SessionID(std::move(sessionID)),
      DeviceName(std::move(deviceName)),
      ElapsedTime(std::move(elapsedTime)),
      TrackPosition(std::move(trackPosition)),
      Tag(std::move(tag)),
      FrameRate(std::move(frameRate)) {}

// Drops the first and last character whatever they are, splits the rest at the commas and ignores
// parts after the third. "(1.5, 0.0, -3.0)" gives 1.5, 0 and -3; a part that is no number becomes
// 0 while the others are kept. The size check also keeps size() - 2 from wrapping round.
glm::vec3 LogRowItem::ParseVector(std::string_view text) {
    if (text.size() < 2)
        return glm::vec3(0);
    const std::vector<std::string_view> parts = Engine::Split(text.substr(1, text.size() - 2), ",");
    if (parts.size() < 3)
        return glm::vec3(0);
    return {ParseOrZero<float>(parts[0]), ParseOrZero<float>(parts[1]), ParseOrZero<float>(parts[2])};
}

// Without a blank, rfind gives npos and npos + 1 wraps to 0, so the whole id is tried as a stamp.
std::optional<std::chrono::system_clock::time_point> LogRowItem::SessionIDTime() const {
    // The stamp after the last blank, as the game log writes it: "yyMMdd-HH:mm:ss" in UTC.
    const std::string stamp = SessionID.substr(SessionID.rfind(' ') + 1);
    std::tm utc{};
    const char* end = strptime(stamp.c_str(), "%y%m%d-%H:%M:%S", &utc);
    // Null means that the text did not match; a remaining character means that something follows
    // the stamp. Both are refused.
    if (!end || *end != '\0')
        return std::nullopt;
    // timegm reads the fields as UTC, where mktime would shift them by the local time zone.
    return std::chrono::system_clock::from_time_t(timegm(&utc));
}

int LogRowItem::FrameRateInt() const {
    return ParseOrZero<int>(FrameRate);
}

float LogRowItem::ElapsedTimeFloat() const {
    return ParseOrZero<float>(ElapsedTime);
}

// The pointer leads into the model. Adding other devices or sessions leaves it valid, as a
// std::map does not move its entries, but ResetModel ends its life.
const LogModel::Sessions* LogModel::GetSessions(const std::string& device) const {
    const auto found = Model.find(device);
    return found != Model.end() ? &found->second : nullptr;
}

const std::vector<LogRowItem>* LogModel::GetSession(const std::string& device,
                                                    const std::string& session) const {
    const Sessions* sessions = GetSessions(device);
    if (!sessions)
        return nullptr;
    const auto found = sessions->find(session);
    return found != sessions->end() ? &found->second : nullptr;
}

void LogModel::InsertLogRowItem(const std::string& device, LogRowItem row) {
    if (row.SessionID.empty())
        return;
    // Copied first, so that the key does not depend on the row, which is moved away in the next
    // step. The first row of a device or session creates its entry.
    const std::string session = row.SessionID;
    Model[device][session].push_back(std::move(row));
}

std::vector<std::string> LogVisualizer::GetSessionsForDevice(const std::string& device) const {
    std::vector<std::string> sessions;
    // The map yields the ids sorted, so sessions of the same world come oldest first by their
    // stamps. An unknown device gives an empty list.
    if (const LogModel::Sessions* found = model.GetSessions(device))
        for (const auto& [session, rows] : *found)
            sessions.push_back(Replaced(session, ' ', '/'));
    return sessions;
}

void LogVisualizer::ResetModel() {
    model.Model.clear();
    loadFlag = false;
}

void LogVisualizer::SetVisualizationModel(const std::string& device, const std::string& session) {
    const std::vector<LogRowItem>* rows = model.GetSession(device, Replaced(session, '/', ' '));
    // Checked before the view is cleared, so an unknown session leaves the points shown so far.
    if (!rows)
        return;
    view.clear();
    for (const LogRowItem& row : *rows) {
        const glm::vec3 position = row.TrackPositionVector3();
        // A zero vector is what a missing or unreadable position parses to, so it counts as no
        // position.
        if (position == glm::vec3(0))
            continue;
        // A report after 10 seconds at 30 frames a second is raised by 2 and weighs 0.5. The rise
        // keeps apart points made at the same place at different times.
        view.push_back({.point = position + glm::vec3(0, row.ElapsedTimeFloat() / 5, 0),
                        .weight = static_cast<float>(row.FrameRateInt()) / 60,
                        .tag = row.Tag});
    }
}

std::string LogVisualizer::OutputStatistics(const std::string& device, const std::string& session) {
    const std::vector<LogRowItem>* rows = model.GetSession(device, Replaced(session, '/', ' '));
    if (!rows)
        return {};
    if (view.empty())
        SetVisualizationModel(device, session);

    FrameRates whole{.highest = std::numeric_limits<int>::min()};
    // A vector rather than a map, so that the tags are listed in the order in which they first
    // appear.
    std::vector<std::pair<std::string, FrameRates>> byTag;
    for (const LogRowItem& row : *rows) {
        if (row.TrackPositionVector3() == glm::vec3(0))
            continue;
        whole.Add(row.FrameRateInt());
        auto tag = std::ranges::find(byTag, row.Tag, &std::pair<std::string, FrameRates>::first);
        // The iterator is taken from insert because growing the vector invalidates the old one.
        if (tag == byTag.end())
            tag = byTag.insert(byTag.end(), {row.Tag, {}});
        tag->second.Add(row.FrameRateInt());
    }
    // Rates of 60, 50 and 58 give an average of 56, lowest 50, highest 60 and an acceptable share
    // of 2/3.
    std::string text =
        Engine::Format("TotalFrames {0} avg: {1:00.0} lowest {2} highest {3} % acceptable frames {4:P}\n",
                       whole.count, whole.Average(), whole.lowest, whole.highest, whole.AcceptableShare());
    for (const auto& [tag, rates] : byTag)
        text += Engine::Format(
            "> Tag {0} avg: {1:00.0} lowest {2} highest {3} % acceptable frames {4:P} {5}/{6}\n", tag,
            rates.Average(), rates.lowest, rates.highest, rates.AcceptableShare(), rates.acceptable,
            rates.count);
    Engine::Log::Info(device + "  " + session + "\n" + text);
    return text;
}
