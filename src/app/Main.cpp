/*
 * Reads the command line, then sets up and runs one game, turning an exception into a message and
 * a failing exit status. The steps in `Play` build on each other: content check, log file, data
 * folder, window, runtime, log listeners, hooks, first scene. Locals are destroyed in reverse, so
 * the log file and the folder lock outlive the host and the runtime.
 */
#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/Wiring.h"
#include "engine/core/Log.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/Runtime.h"
#include "gameplay/scoring/PlayerScore.h"
#include "input/ButtonPlay.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>

namespace Vornhalt {
namespace {

void Play(const CommandLine& line) {
    const std::vector<std::filesystem::path> content = ContentFolders(line.contentFolder);
    // `content.front()` needs a list that is not empty. The check comes first, so a wrong folder
    // fails before a window opens.
    if (!std::filesystem::exists(content.front() / "Project.xml"))
        throw std::runtime_error("There is no game content in " + content.front().string());

    std::ofstream logFile;
    if (!line.logFile.empty()) {
        logFile.open(line.logFile);
        if (!logFile)
            throw std::runtime_error("Cannot write the log to " + line.logFile.string());
    }

    const DataFolderLock dataFolder(line.window.dataFolder);
    if (!dataFolder.IsHeld())
        std::fprintf(stderr, "tovrask: %s\n", dataFolder.Unheld().c_str());
    const std::unique_ptr<Engine::Host> host = Engine::OpenWindowHost(line.window);
    Engine::Runtime runtime(*host, {.contentFolders = content, .seed = std::random_device()()});
    if (logFile.is_open()) {
        Engine::Log::Written().Add([&logFile](Engine::Log::Level level, std::string_view text) {
            // `std::endl` flushes each line, so what was logged before a crash is in the file.
            logFile << Engine::Log::Describe(level, text) << std::endl;
        });
        // So that a script that plays from outside reads the game's own verdicts.
        PlayerScore::Judged().Add([](const Judgement& judgement) {
            Engine::Log::Info("Judged for player {}: {}", judgement.player, judgement.Line());
        });
    }
    // The game switches the log off once it runs; whoever started it still sees what goes wrong.
    Engine::Log::Written().Add([](Engine::Log::Level level, std::string_view text) {
        const bool isFault = level == Engine::Log::Level::Warning || level == Engine::Log::Level::Error;
        // A warning is printed here only while the log is off; plain information is never printed
        // here.
        if (isFault && !Engine::Log::IsEnabled())
            std::fprintf(stderr, "%s\n", Engine::Log::Describe(level, text).c_str());
    });
    WireLayers();
    // Must follow `WireLayers`, which would otherwise put the splash back as the start state.
    WireDeveloperStart(line);
    if (line.usesButtons)
        ButtonPlay::Force();
    runtime.LoadFirstScene();
    runtime.Run();
}

} // namespace
} // namespace Vornhalt

int main(int argumentCount, char** arguments) {
    const auto parsed = Vornhalt::CommandLine::Parse(argumentCount, arguments);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    // Taken outside the `try`, because the handler needs the window title from it.
    const auto& line = std::get<Vornhalt::CommandLine>(parsed);
    try {
        Vornhalt::Play(line);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovrask: %s\n", error.what());
        // Started from the desktop, nobody reads the terminal.
        Engine::ShowFailure(line.window.title, error.what());
        return EXIT_FAILURE;
    }
}
