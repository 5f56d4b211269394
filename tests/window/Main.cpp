/*
 * Turns one subcommand and its options into a call of the matching probe function. The options are
 * bound to local variables, which hold their defaults until the parse writes over them, so all of
 * them are declared before it. The called function's result becomes the exit status, and an
 * exception from it is printed and ends in 1.
 */
#include "window/Keys.h"
#include "window/Moments.h"
#include "window/Windows.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <fmt/format.h>

int main(int argumentCount, char** arguments) {
    CLI::App app("Drives the real game's window from outside, by the X server's test extension, and checks "
                 "that each press counts at the moment it was made.");
    // Exactly one subcommand must be given, so at most one of the branches below the parse
    // applies.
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

    CLI::App* inSight = app.add_subcommand("windows", "Prints the windows in sight, a number a line");

    CLI::App* window = app.add_subcommand("window", "Waits for a window in sight with the title, and prints "
                                                    "its number; fails when none came in time");
    std::string title;
    double seconds = 60;
    window->add_option("--title", title, "As the window's program gives it")->required();
    window->add_option("--seconds", seconds, "How long to wait");

    // On a bad command line, and for the help text, this macro returns from main itself with
    // CLI11's own exit code, so nothing below it runs.
    CLI11_PARSE(app, argumentCount, arguments);
    try {
        // A subcommand converts to true once the parse has met it.
        if (*moments)
            return WindowProbe::CheckMoments(frameMilliseconds, presses);
        if (*keys)
            return WindowProbe::PlayKeys(play);
        if (*inSight) {
            for (const unsigned long shown : WindowProbe::WindowsInSight())
                fmt::print("{}\n", shown);
            return 0;
        }
        if (*window) {
            const unsigned long found = WindowProbe::WaitForWindow(title, seconds);
            // X numbers no window 0, so 0 can stand for none. The complaint goes to the error
            // stream, which leaves standard output empty for a script that reads the number there.
            if (!found)
                std::fprintf(stderr, "No window titled \"%s\" came in %g s\n", title.c_str(), seconds);
            else
                fmt::print("{}\n", found);
            return found ? 0 : 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovrask-window-probe: %s\n", error.what());
    }
    return 1;
}
