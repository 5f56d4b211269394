/*
 * Tests reading and summing up stored log rows, and the live log that measures the frame rate and
 * reports it over HTTP. Rows enter the model through Visualizer::Insert and come back as session
 * names, a statistics text and weighted points. The report goes to OneRequestServer, which answers
 * on a thread of its own and hands the request line back through a future. Because that exchange
 * takes real time, Logger::Finishes alternates engine steps with short sleeps until the routine
 * ends.
 */
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "tools/log/GameLog.h"
#include "tools/log/LogModule.h"
#include "tools/log/LogVisualizer.h"

#include <arpa/inet.h>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Vornhalt::Modules::LogModules {
namespace {

using Engine::Ref;

/// A web server on the loopback address that answers one request, within ten seconds, and keeps its first
/// line.
class OneRequestServer {
public:
    // The order matters: port 0 lets the system pick a free port, which getsockname can read only
    // after bind. Listening starts before the thread does, so a client can already connect while
    // Serve is not yet waiting.
    OneRequestServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("The test server cannot listen on the loopback address");
        listen(listener, 1);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // The policy std::launch::async forces a separate thread. A deferred call would run only
        // at get(), after the test had already waited for its answer.
        requestLine = std::async(std::launch::async, [this] { return Serve(); });
    }
    ~OneRequestServer() { close(listener); }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

    std::future<std::string> requestLine;

private:
    std::string Serve() const {
        pollfd waiting{.fd = listener, .events = POLLIN};
        if (poll(&waiting, 1, 10'000) != 1)
            return {};
        const int connection = accept(listener, nullptr, nullptr);
        std::string request;
        std::array<char, 4096> buffer{};
        // TCP may deliver the request in pieces, so this reads on until the blank line that ends
        // the headers. A closed connection or an error ends it early with what has arrived.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = read(connection, buffer.data(), buffer.size());
            if (got <= 0)
                break;
            request.append(buffer.data(), static_cast<std::size_t>(got));
        }
        // The zero length tells the client that no body follows, so it can finish the request
        // without waiting for more.
        constexpr std::string_view answer =
            "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        write(connection, answer.data(), answer.size());
        close(connection);
        // Without a line end, find gives npos and the whole text is returned.
        return request.substr(0, request.find("\r\n"));
    }

    int listener = -1;
    int port = 0;
};

TEST(LogRowItem, ReadsAVectorOnlyWhenItHasThreeNumbers) {
    // A wrong count of numbers gives the zero vector, while a part that is no number counts as 0
    // and leaves the others as they are.
    const struct {
        std::string_view text;
        glm::vec3 vector;
    } cases[] = {
        {"(1.5, -2, 3)", {1.5f, -2, 3}},
        {"(1, 2)", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"(x, 2, 3)", {0, 2, 3}},
    };
    for (const auto& [text, vector] : cases)
        EXPECT_EQ(LogRowItem::ParseVector(text), vector) << text;
}

TEST(LogRowItem, TakesTheTimeOfASessionFromTheStampAfterItsLastBlank) {
    const LogRowItem row("prellion_", "Crystal Valley 261228-22:35:07", "Phone", "1", "", "tag", "60");
    // The last blank matters because the world name has one too. What follows it is read as year,
    // month and day in two digits each, then the time: 261228 is 28 December 2026.
    const auto time = row.SessionIDTime();
    ASSERT_TRUE(time);
    EXPECT_EQ(*time, std::chrono::sys_days{std::chrono::year{2026} / 12 / 28} + std::chrono::hours(22) +
                         std::chrono::minutes(35) + std::chrono::seconds(7));
    EXPECT_FALSE(LogRowItem("", "World yesterday", "", "", "", "", "").SessionIDTime());
}

class Visualizer : public Testing::EngineTest {
public:
    // Device, session and name stay the same for each row, so only position, tag and frame rate
    // can make a difference in the statistics.
    void Insert(std::string_view position, std::string tag, int frameRate) {
        visualizer->model.InsertLogRowItem("Phone", {"prellion_", "Crystal Valley 261228-22:35:07", "Phone",
                                                     "10", std::string(position), std::move(tag),
                                                     std::to_string(frameRate)});
    }

    Ref<LogVisualizer> visualizer = Add<LogVisualizer>();
};

TEST_F(Visualizer, CountsOnlyRowsWithATrackPositionAndFramesAbove55AsAcceptable) {
    Insert("(1, 2, 3)", "menu", 55);
    Insert("(4, 5, 6)", "song", 56);
    Insert("", "song", 10);
    Insert("(7, 8, 9)", "song", 60);
    // This row has a position and a good frame rate but no session, so it must show up neither in
    // the session list nor in the totals.
    visualizer->model.InsertLogRowItem("Phone", {"p", "", "Phone", "1", "(1, 1, 1)", "t", "60"});

    const std::vector<std::string> sessions = visualizer->GetSessionsForDevice("Phone");
    // The blanks of the session ID come back as slashes.
    ASSERT_EQ(sessions, std::vector<std::string>{"Crystal/Valley/261228-22:35:07"});
    // The row with 10 frames has no position and is left out, or the lowest would be 10. The rest
    // average (55 + 56 + 60) / 3 = 57. Only 56 and 60 lie above 55, which makes 2 of 3, or 66.67
    // %.
    EXPECT_EQ(visualizer->OutputStatistics("Phone", sessions[0]),
              "TotalFrames 3 avg: 57.0 lowest 55 highest 60 % acceptable frames 66.67 %\n"
              "> Tag menu avg: 55.0 lowest 55 highest 55 % acceptable frames 0.00 % 0/1\n"
              "> Tag song avg: 58.0 lowest 56 highest 60 % acceptable frames 100.00 % 2/2\n");
    ASSERT_EQ(visualizer->view.size(), 3u);
    EXPECT_EQ(visualizer->view[0].point, glm::vec3(1, 4, 3));
    EXPECT_FLOAT_EQ(visualizer->view[1].weight, 56.f / 60);

    visualizer->ResetModel();
    EXPECT_TRUE(visualizer->GetSessionsForDevice("Phone").empty());
}

class Logger : public Testing::EngineTest {
public:
    /// Steps in real time, which a request to a real server needs, for at most five seconds.
    bool Finishes(const Engine::RoutineHandle& routine) {
        for (int tries = 0; tries < 500 && routine.IsRunning(); ++tries) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !routine.IsRunning();
    }

    Ref<GameLog> log = Add<GameLog>("Log");
};

TEST_F(Logger, MeasuresTheFrameRateFourTimesASecond) {
    EXPECT_EQ(log->FPS(), 0);
    RunFor(0.3);
    EXPECT_NEAR(log->FPS(), 60, 1);
    // Each measurement divides its own frames by their own time, also after the first.
    RunFor(2);
    EXPECT_NEAR(log->FPS(), 60, 1);
    // Longer updates are split into ones of 1/50 s at most.
    Step(100, 1.0 / 50);
    EXPECT_NEAR(log->FPS(), 50, 1);
}

TEST_F(Logger, ReportsToTheServerWithTheNameWithoutBlanksAndTheTrackOnlyWhenTracked) {
    host.deviceName = "Test Phone";
    Step();
    EXPECT_EQ(log->ReportAddress(), "");

    OneRequestServer server;
    log->server = server.Address();
    log->SetCurrentTag("first song");
    const std::string address = log->ReportAddress();
    EXPECT_THAT(address,
                testing::StartsWith(server.Address() + "/log.php?name=prellion_TestPhone&project=prellion_"
                                                       "&session_id=UnknownWorld%20"));
    EXPECT_THAT(address, testing::HasSubstr("&device=Test%20Phone&tag=first%20song&elapsed_time="));
    EXPECT_THAT(address, testing::Not(testing::HasSubstr("track_pos")));

    const Ref<Engine::Transform> ship = Add<GameLog>("Ship")->Transform();
    ship->SetPosition({1, 2.25f, -3});
    log->SetTrackedObject(ship);
    // One decimal is kept and a half is rounded up: 2.25 gives 2.3. Brackets, commas and blanks
    // are percent-encoded.
    EXPECT_THAT(log->ReportAddress(), testing::EndsWith("&track_pos=%281.0%2C%202.3%2C%20-3.0%29"));

    const Engine::RoutineHandle post = log->StartRoutine(log->Post());
    EXPECT_TRUE(Finishes(post));
    // Waits for Serve to return. If no connection came within its ten seconds the line is empty
    // and the next expectations fail.
    const std::string requestLine = server.requestLine.get();
    EXPECT_THAT(requestLine, testing::StartsWith("GET /log.php?name=prellion_TestPhone&"));
    EXPECT_THAT(requestLine, testing::HasSubstr("&track_pos="));
    // A failed report logs a warning, so an empty list shows that the server's answer was
    // accepted.
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning), testing::IsEmpty());
}

TEST_F(Logger, AFailedReportIsLoggedAndNotRepeated) {
    // Nothing is expected to listen on port 1, so the connection fails. ElementsAre with one
    // matcher then demands exactly one warning, which a repeated attempt would break.
    log->server = "http://127.0.0.1:1";
    const Engine::RoutineHandle post = log->StartRoutine(log->Post());
    EXPECT_TRUE(Finishes(post));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                testing::ElementsAre(testing::StartsWith("Failed Post to http://127.0.0.1:1/log.php?")));
}

} // namespace
} // namespace Vornhalt::Modules::LogModules
