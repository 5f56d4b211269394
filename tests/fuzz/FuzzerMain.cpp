// A fuzzing program for one reader, which TOVRASK_FUZZ_TARGET names. One runtime serves every input.

#include "app/CommandLine.h"
#include "app/Wiring.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Runtime.h"
#include "fuzz/FuzzTargets.h"
#include "support/TemporaryFolder.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The members are built in order: the host needs the path of the folder, and the runtime needs the
// finished host, which is why it is emplaced in the constructor.
struct Game {
    Game() : host(data.Path()) {
        runtime.emplace(host, Engine::RuntimeOptions{.contentFolders = Vornhalt::ContentFolders()});
        Vornhalt::WireLayers();
        Engine::Log::SetEnabled(false);
        Engine::Log::Written().Add([](Engine::Log::Level level, std::string_view text) {
            // An exception that the runtime catches and logs would not reach the fuzzer, so it is
            // turned into an abort here.
            if (level == Engine::Log::Level::Exception) {
                std::fprintf(stderr, "The runtime caught an exception: %.*s\n", static_cast<int>(text.size()),
                             text.data());
                std::abort();
            }
        });
    }

    Testing::TemporaryFolder data;
    Engine::HeadlessHost host;
    std::optional<Engine::Runtime> runtime;
};

const Testing::FuzzTarget* target = nullptr;
// Built once and not deleted, so state that one input leaves in the runtime is there for the next.
Game* game = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target = Testing::FindFuzzTarget(TOVRASK_FUZZ_TARGET);
    // An unknown name ends the program before the costly runtime is built.
    if (!target) {
        std::fprintf(stderr, "There is no reader \"%s\" to fuzz\n", TOVRASK_FUZZ_TARGET);
        std::exit(2);
    }
    game = new Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target->read({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The %s reader threw: %s\n", TOVRASK_FUZZ_TARGET, error.what());
        // libFuzzer reports the abort as a crash and keeps the input that led to it.
        std::abort();
    }
    // What the reader destroyed goes at the end of the update.
    game->host.Advance(1.0 / 60);
    // Without a frame for each input, destroyed objects would pile up over a long run.
    game->runtime->RunFrame();
    return 0;
}
