#include "window/Moments.h"

#include "app/CommandLine.h"
#include "engine/core/Time.h"
#include "engine/host/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "window/XTest.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <limits>
#include <random>
#include <thread>

namespace WindowProbe {
namespace {

using Engine::Key;
using Engine::MouseButton;

/// Between two presses, so that they fall at every phase of a frame.
constexpr double shortestGap = 0.030;
constexpr double longestGap = 0.060;
/// A press is let go this soon, well within one update of the longest frames.
constexpr double pressSeconds = 0.001;
/// How near its sending a press must be met, in seconds: all but a share of them within the tolerance (a busy
/// machine may hold the game's threads back now and then), and every one within the outer tolerance.
constexpr double tolerance = 0.002;
constexpr double shareBeyondTolerance = 0.01;
constexpr double outerTolerance = 0.005;

/// Notes the moment of each update in which the key or the button went down.
class PressWatcher final : public Engine::Component {
public:
    std::vector<double> keys;
    std::vector<double> clicks;

private:
    void OnUpdate() override {
        if (Engine::Input::State(Key::A).down)
            keys.push_back(Engine::Time::Moment());
        if (Engine::Input::State(MouseButton::Left).down)
            clicks.push_back(Engine::Time::Moment());
    }
};

/// From just before the press was handed to the X server to when the server answered that it had made it.
struct Sending {
    double from = 0;
    double to = 0;
};

struct Sent {
    std::vector<Sending> keys;
    std::vector<Sending> clicks;
};

/// Sends the presses at random moments from a thread of its own, as a player's hand would, and notes when.
Sent Press(Engine::Host& host, int presses, std::uint32_t seed) {
    XTest hand;
    XTest::HurryThisThread();
    hand.MoveTo(hand.ScreenCentre());
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> gap(shortestGap, longestGap);
    Sent sent;
    const auto pressOnce = [&](std::vector<Sending>& sendings, auto press) {
        host.WaitUntil(host.Now() + gap(random));
        const double from = host.Now();
        press(true);
        sendings.push_back({from, host.Now()});
        host.WaitUntil(host.Now() + pressSeconds);
        press(false);
    };
    for (int i = 0; i < presses; ++i)
        pressOnce(sent.keys, [&](bool isDown) { hand.Key(Key::A, isDown); });
    for (int i = 0; i < presses; ++i)
        pressOnce(sent.clicks, [&](bool isDown) { hand.Button(MouseButton::Left, isDown); });
    return sent;
}

struct Errors {
    double median = 0;
    double worst = 0;
    /// Beyond the tolerance, and beyond the outer tolerance.
    int outside = 0;
    int farOutside = 0;
    /// The longest that the X server took over a press: on a busy machine it makes a press late itself.
    double longestSending = 0;
};

Errors Compare(const std::vector<Sending>& sent, const std::vector<double>& met) {
    std::vector<double> errors;
    Errors compared;
    for (std::size_t i = 0; i < std::min(sent.size(), met.size()); ++i) {
        const auto [from, to] = sent[i];
        errors.push_back(met[i] < from ? from - met[i] : std::max(0.0, met[i] - to));
        compared.longestSending = std::max(compared.longestSending, to - from);
    }
    if (errors.empty())
        return compared;
    std::ranges::sort(errors);
    compared.median = errors[errors.size() / 2];
    compared.worst = errors.back();
    compared.outside = std::ranges::count_if(errors, [](double error) { return error > tolerance; });
    compared.farOutside = std::ranges::count_if(errors, [](double error) { return error > outerTolerance; });
    return compared;
}

/// What the presses of all the frames' lengths came to.
struct Tally {
    int sent = 0;
    int unmet = 0;
    int outside = 0;
    int farOutside = 0;
};

/// Frames of the given length while the presses are sent.
void MeasureWithFrames(Engine::Host& host, Engine::Runtime& runtime, double frameSeconds, int presses,
                       Tally& tally) {
    const Engine::Ref<PressWatcher> watcher =
        Engine::SceneObject::Create("PressWatcher")->AddComponent<PressWatcher>();
    Sent sent;
    std::atomic<bool> isPressing = true;
    std::thread hand([&] {
        sent = Press(host, presses, std::random_device()());
        isPressing = false;
    });
    // On a busy machine the X server may take a while over each press: the frames go on until the last has
    // been sent, and for as long again as the longest frame and more.
    constexpr double lastFrames = 0.5;
    double end = std::numeric_limits<double>::infinity();
    for (double due = host.Now(); host.Now() < end; host.WaitUntil(due += frameSeconds)) {
        runtime.RunFrame();
        if (!isPressing && end == std::numeric_limits<double>::infinity())
            end = host.Now() + lastFrames;
    }
    hand.join();

    for (const auto& [kind, sentMoments, metMoments] :
         {std::tuple{"key", &sent.keys, &watcher->keys},
          std::tuple{"click", &sent.clicks, &watcher->clicks}}) {
        const Errors errors = Compare(*sentMoments, *metMoments);
        fmt::print(
            "frames of {:.0f} ms, {}s: {} sent, {} met; from sending to moment median {:.2f} ms, worst "
            "{:.2f} ms, {} beyond {:.0f} ms, {} beyond {:.0f} ms; the longest sending {:.2f} ms\n",
            frameSeconds * 1000, kind, sentMoments->size(), metMoments->size(), errors.median * 1000,
            errors.worst * 1000, errors.outside, tolerance * 1000, errors.farOutside, outerTolerance * 1000,
            errors.longestSending * 1000);
        tally.sent += std::ssize(*sentMoments);
        tally.unmet += std::abs(std::ssize(*sentMoments) - std::ssize(*metMoments));
        tally.outside += errors.outside;
        tally.farOutside += errors.farOutside;
    }
    Engine::Destroy(Engine::Ref<Engine::Object>(&watcher->Owner()));
}

} // namespace

int CheckMoments(const std::vector<double>& frameMilliseconds, int presses) {
    const std::unique_ptr<Engine::Host> host =
        Engine::OpenWindowHost({.title = "Tovrask moments", .size = {320, 240}});
    Engine::Runtime runtime(*host, {.contentFolders = Vornhalt::ContentFolders()});
    Tally tally;
    for (const double milliseconds : frameMilliseconds)
        MeasureWithFrames(*host, runtime, milliseconds / 1000, presses, tally);
    const int mostOutside = static_cast<int>(shareBeyondTolerance * tally.sent);
    fmt::print("{} presses, {} not met, {} beyond {:.0f} ms (at most {} may be), {} beyond {:.0f} ms\n",
               tally.sent, tally.unmet, tally.outside, tolerance * 1000, mostOutside, tally.farOutside,
               outerTolerance * 1000);
    return tally.unmet == 0 && tally.outside <= mostOutside && tally.farOutside == 0 ? 0 : 1;
}

} // namespace WindowProbe
