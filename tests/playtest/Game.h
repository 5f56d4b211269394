#pragma once

#include "app/DataFolderLock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Key.h"
#include "engine/scene/Runtime.h"
#include "framework/application/ApplicationRunner.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <optional>

namespace Vornhalt {
struct LevelStart;
}

namespace Playtest {

/// What every command of the playtest takes.
struct Setup {
    /// Empty for a fresh folder, which is removed afterwards.
    std::filesystem::path dataFolder;
    /// Empty for the content that came with the program.
    std::filesystem::path contentFolder;
    glm::ivec2 size{1280, 720};
    double framesPerSecond = 60;
    bool isTouchScreen = true;
    /// Whether the sound is asked for by the host's clock, as a real device asks for it on its own thread,
    /// instead of being mixed in step with the updates.
    bool soundPlaysOnItsOwn = false;
    /// Fixes the game's random choices.
    std::uint64_t seed = 0;
};

/// The real game with its real content on a headless host. It is driven only by the events that a player's
/// hands would make, and counts what goes wrong: caught exceptions, error lines and failed validations.
class Game {
public:
    explicit Game(const Setup& setup);
    Game(const Game&) = delete;
    ~Game();

    /// Opens the first scene, as starting the program does.
    void Start();
    /// Ends the runtime and starts another on the same folders, as a new start of the program would.
    void Restart();
    /// Starts the program afresh as `--start NAME` does, in a state or scene that the menus do not reach.
    void StartAt(const std::string& developerStart);
    /// Starts the program afresh straight into a level's song, as `--level ID` does; also for several
    /// players, each after the first played by the autoplayer.
    void StartLevel(const Vornhalt::LevelStart& level);
    /// Adds a content folder after the game's own, now and at every restart.
    void AddContent(const std::filesystem::path& folder);

    /// Runs that many frames at the frame rate of the set-up.
    void Step(int frames = 1);
    /// Runs one frame that long: a stall, when it is long.
    void StepFor(double seconds);
    void RunFor(double seconds);
    /// Steps until the condition holds; false when it still does not after that long.
    bool RunUntil(const std::function<bool()>& condition, double longestSeconds);
    double FrameSeconds() const { return 1 / setup.framesPerSecond; }
    /// The length of each of the equal updates that the game makes of one frame.
    double UpdateSeconds() const { return FrameSeconds() / Engine::Time::UpdatesIn(FrameSeconds()); }
    /// Draws the screen as it stands, once drawing has begun.
    void Draw() { runtime->Draw(); }

    // Hands. Each event arrives in the update of its moment, that many seconds from now; one sent for now
    // arrives at once in the next frame, in an update of no length.
    void Send(Engine::HostEvent event, double delay = 0) { host.Send(std::move(event), delay); }
    void Press(Engine::Key key, double delay = 0) {
        Send(Engine::KeyEvent{static_cast<int>(key), true}, delay);
    }
    void Release(Engine::Key key, double delay = 0) {
        Send(Engine::KeyEvent{static_cast<int>(key), false}, delay);
    }
    /// Presses and releases the key, at the ends of the next two frames.
    void Type(Engine::Key key);
    /// Puts a finger down there and lifts it, at the ends of the next two frames.
    void Tap(glm::vec2 pixel);
    /// Plugs in a pad, which gives the number that its events carry.
    int PlugPad() { return host.Pads().Plug(); }
    /// Presses and releases a button of the pad, at the ends of the next two frames.
    void Push(int pad, Engine::PadElement element = Engine::PadElement::South);

    /// The state that the game is in; null before the first scene.
    Vornhalt::Applications::ApplicationState* State() const;
    template <class T>
    bool IsIn() const {
        return dynamic_cast<T*>(State()) != nullptr;
    }
    /// Presses the key about once a second until the game is in that state, then lets it settle.
    template <class T>
    bool PressInto(Engine::Key key, double longestSeconds = 15) {
        return RepeatInto<T>([&] { Type(key); }, longestSeconds);
    }
    /// The same with a button of a pad.
    template <class T>
    bool PushInto(int pad, Engine::PadElement element, double longestSeconds = 15) {
        return RepeatInto<T>([&] { Push(pad, element); }, longestSeconds);
    }
    template <class T>
    bool ConfirmInto(double longestSeconds = 15) {
        return PressInto<T>(Engine::Key::Enter, longestSeconds);
    }
    /// Waits for the state, then a second more.
    template <class T>
    bool Reach(double longestSeconds = 15) {
        RunUntil([this] { return IsIn<T>(); }, longestSeconds);
        return Settle<T>();
    }

    /// Draws the screen as it stands and writes it there as a PNG.
    void Photograph(const std::filesystem::path& file);

    /// Counts as an error: a check of the playtest that the game failed.
    void Fail(const std::string& what);
    /// Everything that went wrong so far.
    int Errors() const;

    const Setup& Settings() const { return setup; }
    Engine::HeadlessHost& Host() { return host; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }

private:
    template <class T>
    bool RepeatInto(const std::function<void()>& press, double longestSeconds) {
        for (double waited = 0; waited < longestSeconds && !IsIn<T>(); waited += 1) {
            press();
            RunUntil([this] { return IsIn<T>(); }, 1);
        }
        return Settle<T>();
    }
    template <class T>
    bool Settle() {
        if (!IsIn<T>()) {
            Fail("The game did not reach " + Engine::SimpleName<T>());
            return false;
        }
        RunFor(1);
        return IsIn<T>();
    }

    void Note(Engine::Log::Level level, std::string_view text);
    std::vector<std::filesystem::path> ContentFolders() const;

    Setup setup;
    std::optional<Testing::TemporaryFolder> freshData;
    std::filesystem::path dataFolder;
    /// As the game holds it, so that no game started on it meanwhile writes there too.
    Vornhalt::DataFolderLock dataFolderLock;
    std::vector<std::filesystem::path> addedContent;
    Engine::HeadlessHost host;
    std::optional<Engine::Runtime> runtime;
    int errors = 0;
};

} // namespace Playtest
