/*
 * Turns the command line into a Job and hands it to one of two bakers, which both get their audio
 * through Job::MakeAudio and so through the cache. A song's chart and signal file are built
 * without the cache. Errors reach main as exceptions and end the program with 1; a wrong command
 * line ends it with 2.
 */
#include "bake/Cache.h"
#include "bake/SignalFile.h"
#include "bake/chart/Charter.h"
#include "bake/chart/Rules.h"
#include "bake/score/ScoreReader.h"
#include "bake/sound/Mixdown.h"
#include "bake/sound/SoundFont.h"
#include "engine/core/Files.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage = "Usage: tovrask-bake sound SCORE FILE SOUND_FONT [CACHE_FOLDER]\n"
                                   "       tovrask-bake song SCORE FOLDER SOUND_FONT [CACHE_FOLDER]\n";

struct Job {
    Score score;
    fs::path output, soundFont, cache;

    /// Runs `write` on the finished mix, unless the cache has the files.
    void MakeAudio(const std::vector<fs::path>& files, const std::function<void(Audio&)>& write) const {
        // The recipe joins the score's sound words with the path of the sound font, so a change to
        // either makes new audio. The font is loaded on a miss alone.
        MakeOnce(cache, score.soundWords + soundFont.string(), files, [&] {
            SoundFont font(soundFont);
            Audio audio = MixDown(score, font);
            write(audio);
        });
    }
};

void BakeSound(const Job& job) {
    fs::create_directories(job.output.parent_path());
    job.MakeAudio({job.output}, [&](Audio& audio) {
        // A loop keeps its silence, since cutting it would change the length at which it repeats.
        if (!job.score.loops)
            TrimSilence(audio);
        WriteAudio(job.output, audio);
    });
}

void BakeSong(const Job& job) {
    const Chart chart = MakeChart(job.score);
    // Both checks come before the first write, so an exception from either leaves the output
    // folder as it was.
    CheckPlayable(chart);
    CheckComplete(chart);
    fs::create_directories(job.output);
    Engine::WriteFileAtomically(job.output / "chart.xml", chart.ToXml());
    Engine::WriteFileAtomically(job.output / "signals.mid", MakeSignalFile(job.score));
    const fs::path song = job.output / "song.ogg", preview = job.output / "preview.ogg";
    job.MakeAudio({song, preview}, [&](const Audio& audio) {
        WriteAudio(song, audio);
        WriteAudio(preview, CutPreview(job.score, audio));
    });
}

} // namespace
} // namespace Bake

int main(int count, char** arguments) {
    using namespace Bake;
    // The program's own name counts too, so 5 means no cache folder and 6 means one.
    const std::string_view kind = count == 5 || count == 6 ? arguments[1] : "";
    if (kind != "sound" && kind != "song") {
        fmt::print(stderr, usage);
        return 2;
    }
    try {
        const Job job{ReadScore(Engine::ReadFile(arguments[2]), arguments[2]), fs::absolute(arguments[3]),
                      arguments[4], count == 6 ? arguments[5] : ""};
        (kind == "song" ? BakeSong : BakeSound)(job);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
