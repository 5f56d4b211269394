#include "window/Keys.h"
#include "window/Moments.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

int main(int argumentCount, char** arguments) {
    CLI::App app("Drives the real game's window from outside, by the X server's test extension, and checks "
                 "that each press counts at the moment it was made.");
    app.require_subcommand(1);

    CLI::App* moments =
        app.add_subcommand("moments", "Presses at known moments while frames of given "
                                      "lengths run; checks that 99 % are met within 2 ms, all within 5");
    std::vector<double> frameMilliseconds{16, 40, 70};
    int presses = 100;
    moments->add_option("--frame-ms", frameMilliseconds, "The frames' lengths")->delimiter(',');
    moments->add_option("--presses", presses, "Of the key, and of the mouse button, at each length");

    CLI::App* keys = app.add_subcommand("keys", "Presses the keys of a plan at their song times in the real "
                                                "game, and measures its frames meanwhile");
    WindowProbe::KeysRequest play;
    keys->add_option("--plan", play.plan, "Each key's song time, name and \"down\" or \"up\", a line each")
        ->required();
    keys->add_option("--log", play.log, "The game's log, which tells when the song clock joined its sound")
        ->required();
    keys->add_option("--window", play.window, "The game's window, as the X server numbers it")->required();

    CLI11_PARSE(app, argumentCount, arguments);
    try {
        if (*moments)
            return WindowProbe::CheckMoments(frameMilliseconds, presses);
        if (*keys)
            return WindowProbe::PlayKeys(play);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovrask-window-probe: %s\n", error.what());
    }
    return 1;
}
