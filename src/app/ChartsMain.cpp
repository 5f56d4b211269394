// tovrask-charts: whether the tempo of each level keeps to its song from start to end, and whether the notes
// of each chart lie on the sound and on the beat; and where a sound file starts its sounds, for whoever
// writes a chart of their own.
#include "app/CommandLine.h"
#include "app/Wiring.h"
#include "engine/audio/SoundReader.h"
#include "engine/content/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Runtime.h"
#include "flow/session/LevelCollectionModule.h"
#include "flow/session/LevelDefinition.h"
#include "flow/states/menu/SongOrder.h"
#include "tools/charts/ChartFit.h"
#include "tools/charts/OnsetDetector.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace Vornhalt {
namespace {

using Modules::LevelCollectionModules::LevelCollectionModule;

// No level ids means all offered levels. A sound file replaces the whole check, and the content
// folder is then not read.
struct Options {
    std::filesystem::path contentFolder;
    std::vector<std::string> levelIds;
    /// Where instead to find the onsets.
    std::filesystem::path soundFile;
};

/// The seconds of each onset, one a line.
int PrintOnsets(const std::filesystem::path& file) {
    const std::unique_ptr<Engine::SoundReader> sound = Engine::OpenSoundFile(file);
    // An empty result counts as a failure: the throw ends in main as a message on stderr, and
    // nothing reaches stdout.
    const std::vector<double> onsets = OnsetDetector::Find(*sound);
    if (onsets.empty())
        throw std::runtime_error(file.string() + " cannot be read whole, or is silent");
    for (const double onset : onsets)
        std::printf("%.4f\n", onset);
    return EXIT_SUCCESS;
}

/// The levels offered in the song list, as the game reads them and in its order; those asked for, in that
/// order.
std::vector<Ref<Tovrask::LevelDefinition>> ChosenLevels(const std::vector<std::string>& levelIds) {
    const auto collection = Engine::Resources::Load<LevelCollectionModule>("LevelCollectionModule");
    if (!collection)
        throw std::runtime_error("The content has no level collection");
    // The ids are looked up in this list and not in the collection itself, so a level that the
    // song list leaves out cannot be checked by naming it.
    std::vector<Ref<Tovrask::LevelDefinition>> offered = Tovrask::LevelsInListOrder(*collection);
    if (levelIds.empty())
        return offered;
    std::vector<Ref<Tovrask::LevelDefinition>> chosen;
    for (const std::string& levelId : levelIds) {
        // Matches the whole id, with upper and lower case distinct. An id given twice is chosen,
        // and later printed, twice.
        const auto level =
            std::ranges::find(offered, levelId, [](const auto& each) { return each->levelId; });
        if (level == offered.end())
            throw std::runtime_error("There is no level \"" + levelId +
                                     "\" in the song list (see the errors above, if any)");
        chosen.push_back(*level);
    }
    return chosen;
}

// PrintFit passes the `data()` of the result to a %s, so every view returned here must end in a
// null character, as these literals do.
std::string_view PulseInWords(BeatGuess::Pulse pulse) {
    switch (pulse) {
    case BeatGuess::Pulse::Beat:
        return "the music's beat";
    case BeatGuess::Pulse::HalfTheBeat:
        return "half the music's beat";
    case BeatGuess::Pulse::TwiceTheBeat:
        return "twice the music's beat";
    }
    return "";
}

// Turns the level's tempo into that of the music, the inverse of what the pulse says: a level at
// 60 that is half the music's beat gives 120, and one at 240 that is twice the beat gives 120 as
// well.
double BeatOfPulse(BeatGuess::Pulse pulse, double bpm) {
    return pulse == BeatGuess::Pulse::HalfTheBeat    ? 2 * bpm
           : pulse == BeatGuess::Pulse::TwiceTheBeat ? bpm / 2
                                                     : bpm;
}

/// Prints how the tempo and each offered chart fit the song, and what does not; false when something does
/// not.
bool PrintFit(const Tovrask::LevelDefinition& level) {
    const SongFit fit = FitSong(level, level.availableDifficultiesMobile);
    std::printf("%s: %.3f beats a minute\n", level.levelId.c_str(), fit.bpm);
    // The heading and all parts share one printed line; the newline that ends it comes with the
    // next printf after the loop. Lags are kept in seconds and shown in milliseconds, with a plus
    // sign when late.
    std::printf("  the sounds on its sixteenths, by parts of the song (how closely, of 1; how late):\n   ");
    for (const GridPart& part : fit.parts)
        std::printf("  %.0f-%.0f s: %.2f, %+.0f ms%s", part.from, part.to, part.keep, 1000 * part.lag,
                    part.onsetCount < SongFit::leastOnsetsInPart ? " (too few sounds)" : "");
    std::printf(
        "\n  over the whole song %+.0f ms late, swung %.0f ms; without drift the music keeps %.3f beats a "
        "minute, %.0f ms off in a part at most\n",
        1000 * fit.lag, 1000 * fit.swing, fit.steady.bpm, 1000 * fit.steady.stray);
    // With no part heard there is no vote on the beat, so the counts and ratios of the other
    // branch would say nothing.
    if (fit.beat.partsHeard == 0)
        std::printf(
            "  whether %.3f is the music's beat or half or twice it cannot be told: no drum or bass is heard "
            "on its beats\n",
            fit.bpm);
    else
        std::printf(
            "  %.3f is %s %s (%.3f), say %d of %d parts; on the half beats the sound starts %.2f times as "
            "strongly as on the beats (the drum and bass %.2f), on every other beat %.2f times\n",
            fit.bpm, fit.beat.IsLikely() ? "likely" : "perhaps, it cannot be told well,",
            PulseInWords(fit.beat.pulse).data(), BeatOfPulse(fit.beat.pulse, fit.bpm), fit.beat.partsAgreeing,
            fit.beat.partsHeard, fit.beat.halfBeats, fit.beat.lowHalfBeats, fit.beat.weakerBeats);
    // The share shown for a chart that fits is worked out from this song's chance share, because
    // the more sounds a song has, the more notes land near one by luck. The share for the
    // sixteenths is a constant.
    std::printf(
        "  notes within %.0f ms of the start of a sound (notes put anywhere: %.1f %%, a chart that fits: "
        "%.1f %%), and within %.0f ms of a sixteenth (%.0f %%):\n",
        1000 * ChartFit::reachSeconds, 100 * fit.chance, 100 * ChartFit::LeastShare(fit.chance),
        1000 * ChartFit::gridReachSeconds, 100 * ChartFit::leastGridShare);
    for (const ChartFit& chart : fit.charts)
        std::printf("  %-8s %4d of %4d  %5.1f %%   %5.1f %%\n", Engine::EnumName(chart.difficulty).data(),
                    chart.nearCount, chart.noteCount, 100 * chart.Share(), 100 * chart.GridShare());
    // The result rests on this list alone. A remark printed above, such as that the beat cannot be
    // told, fails the level only if it is listed here too.
    const std::vector<std::string> faults = fit.Faults();
    for (const std::string& fault : faults)
        std::printf("  does not fit: %s\n", fault.c_str());
    if (faults.empty())
        std::printf("  fits\n");
    return faults.empty();
}

int Run(const Options& options) {
    // Comes before the host and the runtime, so that finding onsets needs no content folder.
    if (!options.soundFile.empty())
        return PrintOnsets(options.soundFile);
    // Declared before the runtime, which is given it, and therefore destroyed after it.
    Engine::HeadlessHost host{std::filesystem::temp_directory_path()};
    Engine::Runtime runtime(host, {.contentFolders = ContentFolders(options.contentFolder)});
    // Only what is wrong with the content is told, as the game tells it.
    Engine::Log::SetEnabled(false);
    // Added before the layers are wired and the levels loaded, so that their warnings and errors
    // are caught; ChosenLevels refers to them in its message. They go to stderr, apart from the
    // report on stdout.
    Engine::Log::Written().Add([](Engine::Log::Level level, std::string_view text) {
        if (level != Engine::Log::Level::Info)
            std::fprintf(stderr, "%s\n", Engine::Log::Describe(level, text).c_str());
    });
    WireLayers();
    bool fits = true;
    // ChosenLevels runs once, before the first pass, so an unknown id stops the run before any
    // level is printed.
    for (const Ref<Tovrask::LevelDefinition>& level : ChosenLevels(options.levelIds))
        fits = PrintFit(*level) && fits;
    return fits ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Vornhalt

int main(int argumentCount, char** arguments) {
    Vornhalt::Options options;
    CLI::App parser("Tells whether the tempo of each level and the notes of its charts fit its song.",
                    "tovrask-charts");
    parser.add_option("--content", options.contentFolder, "The content folder to read")->type_name("DIR");
    // Without leading dashes the name makes this a positional argument, and the vector takes any
    // number of ids.
    CLI::Option* levels = parser
                              .add_option("levels", options.levelIds,
                                          "The levels by their levelId; all in the song list if none")
                              ->type_name("LEVEL");
    parser
        .add_option("--onsets", options.soundFile,
                    "Print where the sounds of an .ogg or .wav file start instead, in seconds")
        ->type_name("FILE")
        ->excludes(levels);
    // The macro returns from main by itself, with the parser's exit code, on a wrong argument and
    // also after --help.
    CLI11_PARSE(parser, argumentCount, arguments);
    try {
        return Vornhalt::Run(options);
    } catch (const std::exception& error) {
        // Whatever Run throws ends here, be it an unknown level or a sound without onsets. The
        // exit code is the same as for a level that does not fit; this message tells the two
        // apart.
        std::fprintf(stderr, "tovrask-charts: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
