/*
 * Runs the game inside the test program, frame by frame, and feeds it input as a player's devices
 * would. Restart() builds a runtime on the one host and Start() loads its first scene; what a
 * start needs wired goes between the two. After that, time passes through StepFor(), which the
 * waiting and input methods all end up in. Errors add up across successive runtimes.
 */
#include "playtest/Game.h"

#include "app/CommandLine.h"
#include "app/Wiring.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/draw/Graphics.h"
#include "framework/application/DeveloperStates.h"
#include "framework/validation/PVBehaviour.h"

#include <cstdio>

namespace Playtest {
namespace {

// A fresh folder is put into the caller's optional, which keeps it alive. The constructor passes
// freshData, which must be declared ahead of dataFolder, as members are initialised in the order
// of their declaration.
std::filesystem::path ChosenDataFolder(const Setup& setup, std::optional<Testing::TemporaryFolder>& fresh) {
    if (!setup.dataFolder.empty())
        return setup.dataFolder;
    return fresh.emplace().Path();
}

} // namespace

Game::Game(const Setup& setup)
    : setup(setup),
      dataFolder(ChosenDataFolder(setup, freshData)),
      dataFolderLock(dataFolder),
      host(dataFolder) {
    // A lock that is not held is only reported: the game still runs, and Errors() does not rise.
    if (!dataFolderLock.IsHeld())
        std::fprintf(stderr, "playtest: %s\n", dataFolderLock.Unheld().c_str());
    host.screen.size = setup.size;
    host.screen.isTouchScreen = setup.isTouchScreen;
    host.Sound().playsOnItsOwn = setup.soundPlaysOnItsOwn;
    Restart();
}

Game::~Game() {
    // The runtime was built on the host, so it goes first, whatever the order of the members.
    runtime.reset();
}

void Game::Start() {
    runtime->LoadFirstScene();
}

void Game::Restart() {
    // Each runtime counts its own failed validations.
    if (runtime)
        errors += Vornhalt::PVBehaviour::LoggedFailureCount();
    // The old runtime's count had to be added before this. ContentFolders() below may throw, which
    // leaves no runtime; Errors() allows for that.
    runtime.reset();
    runtime.emplace(host, Engine::RuntimeOptions{.contentFolders = ContentFolders(), .seed = setup.seed});
    Vornhalt::WireLayers();
    Engine::Log::SetEnabled(false);
    Engine::Log::Written().Add(
        [this](Engine::Log::Level level, std::string_view text) { Note(level, text); });
}

void Game::StartAt(const std::string& developerStart) {
    // Checked before Restart(), so an unknown name leaves the running game as it was.
    if (!Vornhalt::Applications::DeveloperStates::Find(developerStart))
        throw std::invalid_argument("There is no developer's start " + developerStart);
    Restart();
    Vornhalt::CommandLine line;
    line.startState = developerStart;
    Vornhalt::WireDeveloperStart(line);
    Start();
}

void Game::StartLevel(const Vornhalt::LevelStart& level) {
    Restart();
    Vornhalt::CommandLine line;
    line.level = level;
    Vornhalt::WireDeveloperStart(line);
    Start();
}

void Game::AddContent(const std::filesystem::path& folder) {
    // Kept so that each later Restart() hands the folder to the new runtime as well.
    addedContent.push_back(folder);
    Engine::ContentFiles::SetFolders(ContentFolders());
}

std::vector<std::filesystem::path> Game::ContentFolders() const {
    std::vector<std::filesystem::path> content = Vornhalt::ContentFolders(setup.contentFolder);
    if (!std::filesystem::exists(content.front() / "Project.xml"))
        throw std::runtime_error("There is no game content in " + content.front().string());
    content.insert(content.end(), addedContent.begin(), addedContent.end());
    return content;
}

void Game::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        StepFor(FrameSeconds());
}

void Game::StepFor(double seconds) {
    host.Advance(seconds);
    runtime->RunFrame();
}

void Game::RunFor(double seconds) {
    // Rounded to whole frames: at 60 frames a second 0.1 s gives 6, and 0.008 s gives 0.48 and so
    // none.
    Step(static_cast<int>(std::lround(seconds * setup.framesPerSecond)));
}

bool Game::RunUntil(const std::function<bool()>& condition, double longestSeconds) {
    // The condition is asked before the clock, so one met just at the limit still counts, and one
    // that holds already costs no frame.
    for (const double end = host.Now() + longestSeconds; !condition(); Step())
        if (host.Now() >= end)
            return false;
    return true;
}

void Game::Type(Engine::Key key) {
    // Press and release go into separate frames, so that a frame runs with the key down.
    Press(key, FrameSeconds());
    Step();
    Release(key, FrameSeconds());
    Step();
}

void Game::Push(int pad, Engine::PadElement element) {
    Send(Engine::PadEvent{pad, element, 1}, FrameSeconds());
    Step();
    Send(Engine::PadEvent{pad, element, 0}, FrameSeconds());
    Step();
}

void Game::Tap(glm::vec2 pixel) {
    using Kind = Engine::FingerEvent::Kind;
    Send(Engine::FingerEvent{1, Kind::Down, pixel}, FrameSeconds());
    Step();
    Send(Engine::FingerEvent{1, Kind::Up, pixel}, FrameSeconds());
    Step();
}

Vornhalt::Applications::ApplicationState* Game::State() const {
    const Engine::Ref<Vornhalt::ApplicationRunner> runner = Vornhalt::ApplicationRunner::Current();
    // The pointer owns nothing, and a later frame may change the state, so ask again after each
    // step.
    return runner ? runner->asm_.CurrentState().get() : nullptr;
}

void Game::Photograph(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    Engine::Graphics::CaptureScreen().WritePng(file);
}

void Game::Fail(const std::string& what) {
    ++errors;
    std::fprintf(stderr, "playtest: %s\n", what.c_str());
}

int Game::Errors() const {
    return errors + (runtime ? Vornhalt::PVBehaviour::LoggedFailureCount() : 0);
}

void Game::Note(Engine::Log::Level level, std::string_view text) {
    using enum Engine::Log::Level;
    // A warning is told for whoever wrote what it is about; a failed validation, which is one, is counted
    // with the runtime's own count.
    if (level == Error || level == Exception)
        ++errors;
    else if (level != Warning)
        return;
    std::fprintf(stderr, "%s\n", Engine::Log::Describe(level, text).c_str());
}

} // namespace Playtest
