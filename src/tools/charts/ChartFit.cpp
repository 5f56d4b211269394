/*
 * Measures how well the tempo and the notes of a level fit the sound of its song, and puts the
 * misfits into words. `FitSong` takes the onsets from the sound, fits the grid of the tempo to
 * them over the span of the notes, and then counts the notes of each chart against both. The lag
 * and the swing must be known before that count, since both move the grid. `Faults` works from the
 * finished `SongFit` alone, without the sound.
 */
#include "tools/charts/ChartFit.h"

#include "audio/items/AudioItem.h"
#include "audio/song/MusicDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundReader.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "tools/charts/LoudnessRise.h"
#include "tools/charts/MonoSound.h"
#include "tools/charts/OnsetDetector.h"

#include <complex>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Vornhalt {
namespace {

/// The chance is counted on this many times at random, leaving out the ship's flight in and out at either
/// end.
constexpr int chanceTimeCount = 1000;
constexpr double chanceMarginSeconds = 3;

// Estimates by sampling: the denser the onsets, the more random times fall near one. If 400 of the
// 1000 do, the chance is 0.4.
double ShareNearByChance(std::span<const double> onsets, double songSeconds) {
    // A song of 6 s or less has no room between the margins to draw times from. A chance of 0
    // leaves `LeastShare` at 0.75.
    if (songSeconds <= 2 * chanceMarginSeconds)
        return 0;
    // The fixed seed makes repeated runs draw the same times, so a chart does not pass once and
    // fail the next time.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> anyTime(chanceMarginSeconds, songSeconds - chanceMarginSeconds);
    std::vector<double> times(chanceTimeCount);
    std::ranges::generate(times, [&] { return anyTime(random); });
    std::ranges::sort(times);
    return OnsetDetector::ShareNear(times, onsets, ChartFit::reachSeconds);
}

// Only the first clip of the song counts. The result is a reference, so something other than the
// local `song` must keep the clip alive while it is used.
Engine::AudioClip& SoundOf(const Tovrask::LevelDefinition& level) {
    const Ref<AudioItem> song = level.MusicDefinition ? level.MusicDefinition->Song() : nullptr;
    if (!song || song->Clips.empty() || !song->Clips.front().AudioClip)
        throw std::runtime_error(fmt::format("The level {} has no sound to play", level.levelId));
    return *song->Clips.front().AudioClip;
}

// A read that throws and one that returns nothing end in the same error for the caller; the cause
// goes to the log. `SoundOf` is called outside the `try`, so its own message reaches the caller
// unchanged.
MonoSound ReadSound(const Tovrask::LevelDefinition& level) {
    Engine::AudioClip& clip = SoundOf(level);
    std::optional<MonoSound> sound;
    try {
        sound = ReadMono(*clip.OpenSound());
    } catch (const std::exception& error) {
        Engine::Log::Error("Cannot read the sound of the level {}: {}", level.levelId, error.what());
    }
    if (!sound)
        throw std::runtime_error(
            fmt::format("The sound of the level {} cannot be read whole", level.levelId));
    return std::move(*sound);
}

/// Whether the time lies on a sixteenth of that tempo, counted from 0 s, its second and fourth sixteenths
/// of a beat played `swing` seconds late.
bool IsOnTheGrid(double time, double sixteenth, double swing) {
    // At 120 beats a minute a sixteenth is 0.125 s. With a swing of 0.03 s, a note at 0.155 s
    // rounds to sixteenth 1 and is exactly on it, while one at 0.125 s is 0.03 s off and misses.
    const double nearest = std::round(time / sixteenth);
    // Times before the grid's start give negative sixteenths, and -1 % 2 is -1 in C++; adding 2
    // makes these odd ones count as swung too.
    const bool isSwung = (std::lround(nearest) % 2 + 2) % 2 == 1;
    return std::abs(time - sixteenth * nearest - (isSwung ? swing : 0)) <= ChartFit::gridReachSeconds;
}

/// The lag of all the parts as one: the mean of the phases of all their onsets.
double LagOfAll(std::span<const GridPart> parts, double sixteenth) {
    // `keep` times the count gives back the summed arrows of a part, so parts weigh by their
    // onsets and by how well these agree. Lags wrap at a sixteenth: of 125 ms, equal parts at 60
    // and -60 ms are only 5 ms apart and meet at half a sixteenth, not at 0.
    std::complex<double> sum;
    for (const GridPart& part : parts)
        sum += std::polar(part.keep * part.onsetCount, 2 * std::numbers::pi * part.lag / sixteenth);
    // The result lies within half a sixteenth of 0 either way, and is 0 when there are no parts.
    return std::arg(sum) / (2 * std::numbers::pi) * sixteenth;
}

std::string Milliseconds(double seconds) {
    return fmt::format("{:+.0f}", 1000 * seconds);
}

} // namespace

// Few onsets agree by accident: a single one has a `keep` of 1 at any tempo.
std::vector<GridPart> SongFit::PartsHeard() const {
    std::vector<GridPart> heard;
    std::ranges::copy_if(parts, std::back_inserter(heard),
                         [](const GridPart& part) { return part.onsetCount >= leastOnsetsInPart; });
    return heard;
}

// The tempo checks run from the gravest down, and a failed one silences those after it, whose
// numbers would mean little. The charts are checked in any case.
std::vector<std::string> SongFit::Faults() const {
    std::vector<std::string> faults;
    const std::vector<GridPart> heard = PartsHeard();
    std::vector<std::string> loose;
    for (const GridPart& part : heard)
        if (part.keep < leastKeep)
            loose.push_back(fmt::format("{:.0f} to {:.0f} s ({:.2f})", part.from, part.to, part.keep));
    if (!loose.empty())
        faults.push_back(fmt::format(
            "The sounds keep to no sixteenth of {:.3f} beats a minute from {} (how closely they keep to "
            "them, of 1; {:.2f} at least): the tempo (manualBpm in music.xml) is not the music's, or the "
            "music changes its tempo there",
            bpm, fmt::join(loose, ", "), leastKeep));
    if (loose.empty() && !heard.empty()) {
        const auto [earliest, latest] = std::ranges::minmax(heard, {}, &GridPart::lag);
        if (latest.lag - earliest.lag > mostDrift) {
            std::vector<std::string> lags;
            for (const GridPart& part : heard)
                lags.push_back(Milliseconds(part.lag));
            const std::string drift = fmt::format(
                "The beat drifts {:.0f} ms against the music from part to part of the song ({} ms; "
                "{:.0f} at most)",
                1000 * (latest.lag - earliest.lag), fmt::join(lags, ", "), 1000 * mostDrift);
            // A stray is measured to one side, so two parts straying 7.5 ms in opposite directions
            // already differ by the whole 15 ms of `mostDrift`.
            if (steady.stray > mostDrift / 2)
                faults.push_back(fmt::format("{}: the music keeps no one tempo, the nearest, {:.3f} beats a "
                                             "minute, is {:.0f} ms off in a part; place its notes by hand",
                                             drift, steady.bpm, 1000 * steady.stray));
            else
                faults.push_back(
                    fmt::format("{}: the music keeps {:.3f} beats a minute, not {:.3f}; write that "
                                "tempo in music.xml and chart again",
                                drift, steady.bpm, bpm));
        } else if (std::abs(lag) > mostLag) {
            // Reached only when the parts agree on their lag, so that one shift can serve the
            // whole song.
            faults.push_back(
                fmt::format("The sounds start {} ms after the sixteenths counted from 0 s ({:.0f} at most): "
                            "the first beat "
                            "is not at 0 s; pad or cut the start of the sound by that much, and chart again",
                            Milliseconds(lag), 1000 * mostLag));
        }
    }
    for (const ChartFit& chart : charts) {
        const std::string name(Engine::EnumName(chart.difficulty));
        // With a chance of 0.4 the least share is 0.4 + 0.75 * 0.6 = 0.85. A chart without notes
        // has shares of 0 and fails both checks.
        if (chart.Share() < ChartFit::LeastShare(chance))
            faults.push_back(
                fmt::format("{}: {:.1f} % of the notes lie within {:.0f} ms of the start of a sound, "
                            "where notes put anywhere would reach {:.1f} % ({:.1f} % at least)",
                            name, 100 * chart.Share(), 1000 * ChartFit::reachSeconds, 100 * chance,
                            100 * ChartFit::LeastShare(chance)));
        if (chart.GridShare() < ChartFit::leastGridShare)
            faults.push_back(
                fmt::format("{}: {:.1f} % of the notes lie within {:.0f} ms of a sixteenth of {:.3f} "
                            "beats a minute, where the music plays them ({:.0f} % at least)",
                            name, 100 * chart.GridShare(), 1000 * ChartFit::gridReachSeconds, bpm,
                            100 * ChartFit::leastGridShare));
    }
    return faults;
}

SongFit FitSong(const Tovrask::LevelDefinition& level, std::span<const Difficulty> difficulties) {
    const Ref<ModesInTimeContainer> chart = level.ModesForMobile();
    if (!chart)
        throw std::runtime_error(fmt::format("The level {} has no chart", level.levelId));
    // Must come before the tempo is read: it throws when there is no music definition, which is
    // dereferenced below.
    const MonoSound sound = ReadSound(level);
    SongFit fit;
    fit.bpm = level.MusicDefinition->manualBpm;
    if (fit.bpm <= 0)
        fit.bpm = 60 / level.MusicDefinition->SecondsPerBeat();
    // A beat of 0 s would give an infinite tempo, and NaN passes a plain comparison with 0, hence
    // both tests.
    if (!std::isfinite(fit.bpm) || fit.bpm <= 0)
        throw std::runtime_error(fmt::format("The level {} has no tempo (manualBpm)", level.levelId));
    const std::vector<double> strength = LoudnessRise::Strength(sound.frames, sound.framesPerSecond);
    fit.onsets = LoudnessRise::Onsets(strength);
    if (fit.onsets.empty())
        throw std::runtime_error(fmt::format("The sound of the level {} is silent", level.levelId));
    fit.chance = ShareNearByChance(fit.onsets, sound.Seconds());

    const double secondsPerBeat = 60 / fit.bpm;
    // These start the wrong way round, so without notes the fit below is skipped and lag and swing
    // stay 0. Notes of all difficulties count, so the fit of the song does not depend on which
    // were asked for.
    double firstNote = sound.Seconds(), lastNote = 0;
    for (int difficulty = 0; difficulty < difficultyCount; ++difficulty)
        for (const Strum& note : chart->StrumPattern.Notes(static_cast<Difficulty>(difficulty))) {
            firstNote = std::min(firstNote, note.time);
            lastNote = std::max(lastNote, note.time);
        }
    if (firstNote < lastNote) {
        fit.parts = FitGrid(fit.onsets, secondsPerBeat, firstNote, lastNote, SongFit::partCount);
        // `GuessBeat` below needs this lag to find the beats.
        fit.lag = LagOfAll(fit.PartsHeard(), secondsPerBeat / 4);
        fit.steady = TempoWithoutDrift(fit.PartsHeard(), fit.bpm);
        fit.swing = Swing(fit.onsets, secondsPerBeat, firstNote, lastNote);
        fit.beat = GuessBeat(strength, LoudnessRise::LowStrength(sound.frames, sound.framesPerSecond),
                             secondsPerBeat, fit.lag, firstNote, lastNote, 2 * SongFit::partCount);
    }

    for (const Difficulty difficulty : difficulties) {
        std::vector<double> times;
        for (const Strum& note : chart->StrumPattern.Notes(difficulty))
            times.push_back(note.time);
        const double share = OnsetDetector::ShareNear(times, fit.onsets, ChartFit::reachSeconds);
        // Taking off the lag brings the note back to the grid from 0 s: with a lag of 8 ms, 0.133
        // s is tested as 0.125 s.
        const auto onGrid = std::ranges::count_if(
            times, [&](double time) { return IsOnTheGrid(time - fit.lag, secondsPerBeat / 4, fit.swing); });
        // Rounding turns the share back into its count, 0.925 of 40 notes into 37, where cutting
        // off could lose one to floating point.
        fit.charts.push_back({difficulty, static_cast<int>(times.size()),
                              static_cast<int>(std::lround(share * static_cast<double>(times.size()))),
                              static_cast<int>(onGrid)});
    }
    return fit;
}

} // namespace Vornhalt
