#include "engine/core/Global.h"
#include "engine/core/TypeName.h"
#include "engine/host/Application.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/application/ApplicationState.h"
#include "playtest/Commands.h"
#include "playtest/Game.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace Playtest::Commands {
namespace {

using Engine::Key;
using Finger = Engine::FingerEvent;
using Clock = std::chrono::steady_clock;

/// The keys that the menus answer to; any other key is pressed now and then too.
constexpr Key menuKeys[] = {Key::Enter,     Key::Escape,     Key::Space,   Key::Backspace, Key::Tab,
                            Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow, Key::KeypadEnter};
/// The keys that play a song: its zones, strums, turns and steering.
constexpr Key songKeys[] = {Key::D,         Key::F,          Key::J,       Key::K,         Key::Space,
                            Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow, Key::A,
                            Key::S,         Key::W,          Key::L};
/// Screens that phones and windows have, and a few odd ones down to the smallest window there can be.
constexpr glm::ivec2 screenSizes[] = {{1280, 720},  {720, 1280}, {1920, 1080}, {2340, 1080}, {1080, 2340},
                                      {2048, 1536}, {800, 600},  {640, 360},   {333, 777},   {160, 160}};

/// What the hands can do, and how often they choose each.
enum class Deed { TapTarget, Tap, Swipe, Key, PadButton, PadStick, PlugPad, UnplugPad, Focus, Resize };
struct Weight {
    Deed deed;
    int inMenus;
    /// During a song the hands keep to playing, so that songs reach their results.
    int inSong;
};
constexpr Weight weights[] = {
    {Deed::TapTarget, 50, 0}, {Deed::Tap, 8, 40},     {Deed::Swipe, 6, 20},  {Deed::Key, 20, 10},
    {Deed::PadButton, 8, 6},  {Deed::PadStick, 3, 3}, {Deed::PlugPad, 2, 0}, {Deed::UnplugPad, 1, 0},
    {Deed::Focus, 1, 0},      {Deed::Resize, 2, 0},
};
/// The chance in an update that the hands start something new.
constexpr double deedsPerUpdate = 0.12;
/// The chance in an update of a song that the hands do whatever they would do in the menus: pause, leave the
/// window, pull out a pad, turn the screen. About twice a song.
constexpr double strayPerSongUpdate = 1.0 / 4000;
/// Pads plugged at once, at most.
constexpr int mostPads = 4;

/// Where the middle of a control is on the screen, give or take a part of its size; none when it is off
/// screen.
std::optional<glm::vec2> ScreenPoint(const Engine::Selectable& control, glm::vec2 towardsEdge) {
    const Engine::RectTransform& rect = Engine::RectTransform::Of(control.Owner());
    const Engine::Ref<Engine::Canvas> canvas = Engine::Canvas::RootOf(control.Owner());
    if (!canvas)
        return std::nullopt;
    const glm::vec3 world =
        rect.Transform().TransformPoint({rect.LocalRect().Center() + towardsEdge * rect.Size() / 2.f, 0});
    // An overlay's world units are screen pixels.
    const Engine::Ref<Engine::Camera> camera = canvas->ViewCamera();
    const glm::vec2 pixel = camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
    const glm::vec2 screen = Engine::Screen::Size();
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= screen.x || pixel.y >= screen.y)
        return std::nullopt;
    return pixel;
}

/// Ends the program when an update does not return in time, since nothing else can then report it.
class Watchdog {
public:
    Watchdog(double longestSeconds, std::function<void()> report)
        : longest(std::chrono::duration<double>(longestSeconds)),
          report(std::move(report)),
          thread([this] { Watch(); }) {}
    Watchdog(const Watchdog&) = delete;
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex);
            isDone = true;
        }
        wake.notify_one();
        thread.join();
    }

    /// An update has returned.
    void Beat() { lastBeat.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed); }

private:
    void Watch() {
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, std::chrono::seconds(1), [this] { return isDone; })) {
            const Clock::time_point beat{Clock::duration(lastBeat.load(std::memory_order_relaxed))};
            if (Clock::now() - beat > longest) {
                report();
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const std::chrono::duration<double> longest;
    const std::function<void()> report;
    std::atomic<Clock::rep> lastBeat{Clock::now().time_since_epoch().count()};
    std::mutex mutex;
    std::condition_variable wake;
    bool isDone = false;
    std::thread thread;
};

/// Random hands on a game: they touch what is on the screen more often than not, press keys, plug and unplug
/// pads, leave and come back to the window and turn the screen. Every gesture is a series of host events.
class RandomHands {
public:
    RandomHands(Game& game, const MonkeyRequest& request)
        : game(game), request(request), random(request.seed) {}

    Report Run() {
        Watchdog watchdog(request.hangSeconds, [this] {
            const std::lock_guard lock(seenMutex);
            std::fprintf(stderr, "playtest: an update in %s did not return in %g seconds\n",
                         lastState.c_str(), request.hangSeconds);
            std::printf("%s\n", Summary().Add("errors", game.Errors() + 1).Text().c_str());
            std::fflush(stdout);
        });
        game.Start();
        for (update = 0; update < request.updates; ++update) {
            if (Engine::Application::IsQuitting())
                StartAgain();
            Act();
            game.Step();
            watchdog.Beat();
            Observe();
            if (game.Host().Now() - progressAt > request.stuckSeconds) {
                game.Fail(
                    fmt::format("Nothing changed in {} for {} seconds", lastState, request.stuckSeconds));
                break;
            }
        }
        const std::lock_guard lock(seenMutex);
        return Summary();
    }

private:
    /// A host event that is due in a later update.
    struct Planned {
        int update;
        Engine::HostEvent event;
    };

    Report Summary() const {
        std::string names;
        for (const std::string& name : states)
            names += (names.empty() ? "\"" : ",\"") + ZunJSON::JSONNodeWriter::Escape(name) + "\"";
        return Report()
            .Add("seed", request.seed)
            .Add("updates", update)
            .Raw("states", "[" + names + "]")
            .Add("songs", songs)
            .Add("starts", starts);
    }

    void StartAgain() {
        ++starts;
        for (const int pad : pads)
            game.Host().Pads().Unplug(pad);
        pads.clear();
        planned.clear();
        game.Restart();
        game.Start();
    }

    void Act() {
        for (auto due = planned.begin(); due != planned.end();)
            if (due->update <= update) {
                game.Send(std::move(due->event));
                due = planned.erase(due);
            } else {
                ++due;
            }
        isPlaying = lastState == "StateGame" && !std::bernoulli_distribution(strayPerSongUpdate)(random);
        if (std::bernoulli_distribution(deedsPerUpdate)(random))
            Do(Choose());
    }

    void Plan(int inUpdates, Engine::HostEvent event) {
        planned.push_back({update + inUpdates, std::move(event)});
    }

    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random); }
    glm::vec2 AnyPixel() {
        const glm::vec2 screen = game.Host().screen.size;
        return {std::uniform_real_distribution(0.f, screen.x)(random),
                std::uniform_real_distribution(0.f, screen.y)(random)};
    }
    /// During a song, a pixel off the controls, such as the pause button, that a player keeps clear of.
    glm::vec2 PlayingPixel() {
        constexpr int tries = 8;
        glm::vec2 pixel = AnyPixel();
        for (int attempt = 1; attempt < tries && isPlaying && IsOnControl(pixel); ++attempt)
            pixel = AnyPixel();
        return pixel;
    }
    static bool IsOnControl(glm::vec2 pixel) {
        return std::ranges::any_of(Engine::Global<Engine::Canvases>().PointerCatchers(),
                                   [&](const Engine::Ref<Engine::UiComponent>& catcher) {
                                       if (!catcher.As<Engine::Selectable>())
                                           return false;
                                       const Engine::RectTransform& rect =
                                           Engine::RectTransform::Of(catcher->Owner());
                                       const std::optional<glm::vec2> local =
                                           Engine::Canvas::ScreenToLocal(rect, pixel);
                                       return local && rect.LocalRect().Contains(*local);
                                   });
    }

    Deed Choose() {
        int total = 0;
        for (const Weight& weight : weights)
            total += isPlaying ? weight.inSong : weight.inMenus;
        int pick = Between(0, total - 1);
        for (const Weight& weight : weights) {
            pick -= isPlaying ? weight.inSong : weight.inMenus;
            if (pick < 0)
                return weight.deed;
        }
        return Deed::Tap;
    }

    void Do(Deed deed) {
        switch (deed) {
        case Deed::TapTarget:
            if (const std::optional<glm::vec2> target = Target())
                return Touch(*target, *target, Between(1, 8));
            return Touch(AnyPixel(), AnyPixel(), 1);
        case Deed::Tap: {
            const glm::vec2 at = PlayingPixel();
            return Touch(at, at, Between(1, 40));
        }
        case Deed::Swipe: {
            const glm::vec2 from = PlayingPixel();
            const float angle = std::uniform_real_distribution(0.f, 6.2832f)(random);
            const float length = std::uniform_real_distribution(20.f, 600.f)(random);
            return Touch(from, from + length * glm::vec2(std::cos(angle), std::sin(angle)), Between(2, 20));
        }
        case Deed::Key: {
            const std::span<const Key> keys =
                isPlaying ? std::span<const Key>(songKeys) : std::span<const Key>(menuKeys);
            const Key key = !isPlaying && Between(0, 9) == 0
                                ? static_cast<Key>(Between(1, Engine::keyCount - 1))
                                : keys[Between(0, std::ssize(keys) - 1)];
            game.Press(key);
            return Plan(Between(1, 30), Engine::KeyEvent{static_cast<int>(key), false});
        }
        case Deed::PadButton:
        case Deed::PadStick:
            if (pads.empty())
                return PlugPad();
            return MovePad(pads[Between(0, std::ssize(pads) - 1)], deed == Deed::PadStick);
        case Deed::PlugPad:
            return PlugPad();
        case Deed::UnplugPad:
            if (!pads.empty()) {
                const int index = Between(0, std::ssize(pads) - 1);
                game.Host().Pads().Unplug(pads[index]);
                pads.erase(pads.begin() + index);
            }
            return;
        case Deed::Focus:
            game.Send(Engine::FocusEvent{false});
            return Plan(Between(1, 300), Engine::FocusEvent{true});
        case Deed::Resize:
            game.Host().screen.size = screenSizes[Between(0, std::ssize(screenSizes) - 1)];
            return;
        }
    }

    /// A point on a control that can be used, chosen among those that catch the pointer. Controls that were
    /// touched less often on this screen are chosen more often, so that the hands find their way around.
    std::optional<glm::vec2> Target() {
        std::vector<std::pair<glm::vec2, std::string>> points;
        std::vector<double> chances;
        const glm::vec2 towardsEdge{std::uniform_real_distribution(-0.8f, 0.8f)(random),
                                    std::uniform_real_distribution(-0.8f, 0.8f)(random)};
        for (const Engine::Ref<Engine::UiComponent>& catcher :
             Engine::Global<Engine::Canvases>().PointerCatchers())
            if (const Engine::Ref<Engine::Selectable> control = catcher.As<Engine::Selectable>();
                control && control->IsInteractable())
                if (const std::optional<glm::vec2> point = ScreenPoint(*control, towardsEdge)) {
                    std::string name = lastState + "/" + control->Owner().Name();
                    chances.push_back(1.0 / (1 + touches[name]));
                    points.emplace_back(*point, std::move(name));
                }
        if (points.empty())
            return std::nullopt;
        const auto& [point, name] =
            points[std::discrete_distribution<int>(chances.begin(), chances.end())(random)];
        ++touches[name];
        return point;
    }

    /// A finger down, dragged in a straight line over that many updates, and lifted.
    void Touch(glm::vec2 from, glm::vec2 to, int updates) {
        const std::int64_t finger = nextFinger++;
        game.Send(Finger{finger, Finger::Kind::Down, from});
        for (int step = 1; step < updates && from != to; ++step)
            Plan(step, Finger{finger, Finger::Kind::Move, glm::mix(from, to, float(step) / updates)});
        Plan(updates, Finger{finger, Finger::Kind::Up, to});
    }

    void PlugPad() {
        if (std::ssize(pads) < mostPads)
            pads.push_back(game.PlugPad());
    }

    void MovePad(int pad, bool isStick) {
        using Engine::PadElement;
        if (isStick) {
            const auto stick =
                static_cast<PadElement>(Between(int(PadElement::LeftStickX), int(PadElement::RightStickY)));
            game.Send(Engine::PadEvent{pad, stick, std::uniform_real_distribution(-1.f, 1.f)(random)});
            return Plan(Between(1, 60), Engine::PadEvent{pad, stick, 0});
        }
        // Start, back and the guide button pause a song.
        const auto button = static_cast<PadElement>(
            isPlaying ? Between(int(PadElement::LeftShoulder), int(PadElement::RightTrigger))
                      : Between(0, int(PadElement::RightTrigger)));
        game.Send(Engine::PadEvent{pad, button, 1});
        Plan(Between(1, 30), Engine::PadEvent{pad, button, 0});
    }

    /// Notes the state that the game is in, and whether anything moves.
    void Observe() {
        const auto* state = game.State();
        const std::string name = state ? Engine::SimpleName(typeid(*state)) : "";
        const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
        const Engine::Ref<Engine::SceneObject> selected = events ? events->Selected() : nullptr;
        if (name != lastState || selected != lastSelected) {
            progressAt = game.Host().Now();
            lastSelected = selected;
        }
        if (name != lastState) {
            const std::lock_guard lock(seenMutex);
            if (name == "StateGame")
                ++songs;
            if (!name.empty() && std::ranges::find(states, name) == states.end())
                states.push_back(name);
            lastState = name;
        }
    }

    Game& game;
    const MonkeyRequest request;
    std::mt19937_64 random;
    bool isPlaying = false;
    std::vector<Planned> planned;
    /// How often each control of each screen was touched.
    std::map<std::string, int> touches;
    std::vector<int> pads;
    std::int64_t nextFinger = 1;
    int update = 0;

    std::mutex seenMutex;
    std::vector<std::string> states;
    std::string lastState;
    Engine::Ref<Engine::SceneObject> lastSelected;
    double progressAt = 0;
    int songs = 0;
    int starts = 1;
};

} // namespace

Report Monkey(Game& game, const MonkeyRequest& request) {
    return RandomHands(game, request).Run();
}

} // namespace Playtest::Commands
