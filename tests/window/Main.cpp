#include "window/Moments.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

int main(int argumentCount, char** arguments) {
    CLI::App app("Drives the real game's window from outside, by the X server's test extension, and checks "
                 "that each press counts at the moment it was made.");
    app.require_subcommand(1);

    CLI::App* moments = app.add_subcommand("moments", "Presses at known moments while frames of given "
                                                      "lengths run; checks that each is met within 2 ms");
    std::vector<double> frameMilliseconds{16, 40, 70};
    int presses = 100;
    moments->add_option("--frame-ms", frameMilliseconds, "The frames' lengths")->delimiter(',');
    moments->add_option("--presses", presses, "Of the key, and of the mouse button, at each length");

    CLI11_PARSE(app, argumentCount, arguments);
    try {
        if (*moments)
            return WindowProbe::CheckMoments(frameMilliseconds, presses);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovrask-window-probe: %s\n", error.what());
    }
    return 1;
}
