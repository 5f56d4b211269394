#include "window/Keys.h"

#include "engine/core/Enum.h"
#include "engine/host/WindowThread.h"
#include "window/FrameWatch.h"
#include "window/XTest.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace WindowProbe {
namespace {

using Engine::Key;

/// How long the game may take to load the song.
constexpr double longestWait = 120;
/// Presents closer together than this are parts of one frame.
constexpr double framePartsSeconds = 0.002;
/// A key that the X server has made later than this is told of, in seconds; a judgement is 10 ms from its
/// window's edge. A busy machine may wake the hand or the server late now and then, so a share of the keys
/// may be. The server makes a key when it reads the hand's request, and has made it once it answers the next.
constexpr double sendingTolerance = 0.002;
constexpr double shareBeyondTolerance = 0.01;
/// Later than this, the run does not tell how the game judges.
constexpr double longestLateness = 0.005;

struct KeyChange {
    double songTime = 0;
    Key key = Key::None;
    bool isDown = false;
};

std::vector<KeyChange> ReadPlan(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("Cannot read " + file.string());
    std::vector<KeyChange> plan;
    double songTime = 0;
    std::string name;
    std::string direction;
    while (in >> songTime >> name >> direction) {
        const std::optional<Key> key = Engine::ParseEnum<Key>(name);
        if (!key || (direction != "down" && direction != "up"))
            throw std::runtime_error(
                fmt::format("{}: cannot read \"{} {}\"", file.string(), name, direction));
        plan.push_back({songTime, *key, direction == "down"});
    }
    return plan;
}

/// Seconds that the system clock is ahead of the monotonic one.
double SystemClockLead() {
    const double system =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return system - Engine::MonotonicSeconds();
}

/// The monotonic moment of song time 0, from the game's line that tells when the song clock joined its sound.
std::optional<double> SongStart(const std::string& line) {
    constexpr std::string_view marker = "The song clock joins its sound at ";
    const std::size_t at = line.find(marker);
    if (at == std::string::npos)
        return std::nullopt;
    double songTime = 0;
    double moment = 0;
    if (std::sscanf(line.c_str() + at + marker.size(), "%lf s, at %lf s", &songTime, &moment) != 2)
        return std::nullopt;
    return moment - SystemClockLead() - songTime;
}

/// Follows the game's log: the song clock joins its sound when it starts, and again whenever the two have
/// drifted apart, each time at a moment that the line tells.
class SongStartWatch {
public:
    explicit SongStartWatch(std::filesystem::path log) : log(std::move(log)) {}

    /// The latest moment of song time 0 that the log has told; waits for the first.
    double Latest() {
        for (const double end = Engine::MonotonicSeconds() + longestWait; !ReadOn();) {
            if (Engine::MonotonicSeconds() > end)
                throw std::runtime_error(
                    fmt::format("{} does not tell when the song clock joined its sound", log.string()));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *start;
    }

    int Joins() const { return joins; }

private:
    /// Whether a moment is known, after the lines that have come since the last call.
    bool ReadOn() {
        if (!in.is_open())
            in.open(log);
        for (std::string line; in.is_open() && std::getline(in, line);)
            if (const std::optional<double> told = SongStart(line)) {
                start = told;
                ++joins;
            }
        in.clear();
        return start.has_value();
    }

    std::filesystem::path log;
    std::ifstream in;
    std::optional<double> start;
    int joins = 0;
};

void SleepUntil(double moment) {
    std::this_thread::sleep_for(std::chrono::duration<double>(moment - Engine::MonotonicSeconds()));
}

void PrintFrames(std::vector<double> presents) {
    std::vector<double> lengths;
    for (std::size_t i = 1; i < presents.size(); ++i)
        if (presents[i] - presents[i - 1] > framePartsSeconds)
            lengths.push_back(presents[i] - presents[i - 1]);
    if (lengths.empty())
        return fmt::print("No frame of the game was seen\n");
    std::ranges::sort(lengths);
    const auto at = [&](double share) {
        return lengths[static_cast<std::size_t>(share * (lengths.size() - 1))];
    };
    fmt::print("Frames during the song: {}, lengths median {:.1f} ms, 10th percentile {:.1f}, 90th {:.1f}, "
               "longest {:.1f}\n",
               lengths.size() + 1, at(0.5) * 1000, at(0.1) * 1000, at(0.9) * 1000, lengths.back() * 1000);
}

} // namespace

int PlayKeys(const KeysRequest& request) {
    const std::vector<KeyChange> plan = ReadPlan(request.plan);
    XTest hand;
    XTest::HurryThisThread();
    hand.MoveTo(hand.ScreenCentre());
    SongStartWatch songStart(request.log);
    songStart.Latest();
    FrameWatch frames(request.window);
    double latest = 0;
    int late = 0;
    for (const auto& [songTime, key, isDown] : plan) {
        const double due = songStart.Latest() + songTime;
        SleepUntil(due);
        hand.Key(key, isDown);
        const double lateness = Engine::MonotonicSeconds() - due;
        latest = std::max(latest, lateness);
        late += lateness > sendingTolerance;
    }
    PrintFrames(frames.Stop());
    fmt::print("{} key changes made, {} more than {:.0f} ms after their time, the latest {:.2f} ms; the song "
               "clock joined its sound {} times by the last\n",
               plan.size(), late, sendingTolerance * 1000, latest * 1000, songStart.Joins());
    return latest <= longestLateness && late <= shareBeyondTolerance * std::ssize(plan) ? 0 : 1;
}

} // namespace WindowProbe
