// tovrask-charts: how near the notes of each chart lie to where its song can be heard to start a sound, and
// where a sound file starts its sounds, for whoever writes a chart of their own.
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

struct Options {
    std::filesystem::path contentFolder;
    std::vector<std::string> levelIds;
    /// Where instead to find the onsets.
    std::filesystem::path soundFile;
};

/// The seconds of each onset, one a line.
int PrintOnsets(const std::filesystem::path& file) {
    const std::unique_ptr<Engine::SoundReader> sound = Engine::OpenSoundFile(file);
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
    std::vector<Ref<Tovrask::LevelDefinition>> offered = Tovrask::LevelsInListOrder(*collection);
    if (levelIds.empty())
        return offered;
    std::vector<Ref<Tovrask::LevelDefinition>> chosen;
    for (const std::string& levelId : levelIds) {
        const auto level =
            std::ranges::find(offered, levelId, [](const auto& each) { return each->levelId; });
        if (level == offered.end())
            throw std::runtime_error("There is no level \"" + levelId +
                                     "\" in the song list (see the errors above, if any)");
        chosen.push_back(*level);
    }
    return chosen;
}

/// Prints the fit of each offered chart; false when one of them fits too loosely.
bool PrintFit(const Tovrask::LevelDefinition& level) {
    const SongFit fit = FitSong(level, level.availableDifficultiesMobile);
    std::printf("%s: notes within %.0f ms of the start of a sound (notes put anywhere: %.1f %%)\n",
                level.levelId.c_str(), 1000 * ChartFit::reachSeconds, 100 * fit.chance);
    bool fits = true;
    for (const ChartFit& chart : fit.charts) {
        const bool chartFits = chart.Share() >= ChartFit::leastShare;
        std::printf("  %-8s %4d of %4d  %5.1f %%%s\n", Engine::EnumName(chart.difficulty).data(),
                    chart.nearCount, chart.noteCount, 100 * chart.Share(), chartFits ? "" : "  too loose");
        fits = fits && chartFits;
    }
    return fits;
}

int Run(const Options& options) {
    if (!options.soundFile.empty())
        return PrintOnsets(options.soundFile);
    Engine::HeadlessHost host{std::filesystem::temp_directory_path()};
    Engine::Runtime runtime(host, {.contentFolders = ContentFolders(options.contentFolder)});
    // Only what is wrong with the content is told, as the game tells it.
    Engine::Log::SetEnabled(false);
    Engine::Log::Written().Add([](Engine::Log::Level level, std::string_view text) {
        if (level != Engine::Log::Level::Info)
            std::fprintf(stderr, "%s\n", Engine::Log::Describe(level, text).c_str());
    });
    WireLayers();
    bool fits = true;
    for (const Ref<Tovrask::LevelDefinition>& level : ChosenLevels(options.levelIds))
        fits = PrintFit(*level) && fits;
    std::printf("A chart fits its song with %.0f %% of its notes or more.\n", 100 * ChartFit::leastShare);
    return fits ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Vornhalt

int main(int argumentCount, char** arguments) {
    Vornhalt::Options options;
    CLI::App parser("Tells how near the notes of each chart lie to where its song is heard to start a sound.",
                    "tovrask-charts");
    parser.add_option("--content", options.contentFolder, "The content folder to read")->type_name("DIR");
    CLI::Option* levels = parser
                              .add_option("levels", options.levelIds,
                                          "The levels by their levelId; all in the song list if none")
                              ->type_name("LEVEL");
    parser
        .add_option("--onsets", options.soundFile,
                    "Print where the sounds of an .ogg or .wav file start instead, in seconds")
        ->type_name("FILE")
        ->excludes(levels);
    CLI11_PARSE(parser, argumentCount, arguments);
    try {
        return Vornhalt::Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovrask-charts: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
