#include "tools/charts/ChartFit.h"

#include "audio/items/AudioItem.h"
#include "audio/song/MusicDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundReader.h"
#include "engine/core/Log.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "tools/charts/OnsetDetector.h"

#include <random>
#include <stdexcept>

namespace Vornhalt {
namespace {

/// The chance is counted on this many times at random, leaving out the ship's flight in and out at either
/// end.
constexpr int chanceTimeCount = 1000;
constexpr double chanceMarginSeconds = 3;

double ShareNearByChance(std::span<const double> onsets, double songSeconds) {
    if (songSeconds <= 2 * chanceMarginSeconds)
        return 0;
    std::mt19937 random(1);
    std::uniform_real_distribution<double> anyTime(chanceMarginSeconds, songSeconds - chanceMarginSeconds);
    std::vector<double> times(chanceTimeCount);
    std::ranges::generate(times, [&] { return anyTime(random); });
    std::ranges::sort(times);
    return OnsetDetector::ShareNear(times, onsets, ChartFit::reachSeconds);
}

Engine::AudioClip& SoundOf(const Tovrask::LevelDefinition& level) {
    const Ref<AudioItem> song = level.MusicDefinition ? level.MusicDefinition->Song() : nullptr;
    if (!song || song->Clips.empty() || !song->Clips.front().AudioClip)
        throw std::runtime_error(fmt::format("The level {} has no sound to play", level.levelId));
    return *song->Clips.front().AudioClip;
}

} // namespace

SongFit FitSong(const Tovrask::LevelDefinition& level, std::span<const Difficulty> difficulties) {
    const Ref<ModesInTimeContainer> chart = level.ModesForMobile();
    if (!chart)
        throw std::runtime_error(fmt::format("The level {} has no chart", level.levelId));
    Engine::AudioClip& sound = SoundOf(level);
    SongFit fit;
    try {
        fit.onsets = OnsetDetector::Find(*sound.OpenSound());
    } catch (const std::exception& error) {
        Engine::Log::Error("Cannot read the sound of the level {}: {}", level.levelId, error.what());
    }
    if (fit.onsets.empty())
        throw std::runtime_error(
            fmt::format("The sound of the level {} cannot be read, or is silent", level.levelId));
    fit.chance = ShareNearByChance(fit.onsets, sound.Length());
    for (const Difficulty difficulty : difficulties) {
        std::vector<double> times;
        for (const Strum& note : chart->StrumPattern.Notes(difficulty))
            times.push_back(note.time);
        const double share = OnsetDetector::ShareNear(times, fit.onsets, ChartFit::reachSeconds);
        fit.charts.push_back({difficulty, static_cast<int>(times.size()),
                              static_cast<int>(std::lround(share * static_cast<double>(times.size())))});
    }
    return fit;
}

} // namespace Vornhalt
