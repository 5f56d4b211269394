/*
 * Plays a definition's song clip in fixed steps. Setup stores what it is given and enables the
 * component; the first step while the game clock runs then starts the clip through
 * StartEndingMusic and ChangeClip. Later steps keep songTime close to the provider's position,
 * until the end raises SongIsComplete and disables the component. The provider knows a sound by
 * its name hash, so the current clip decides which sound a pause, stop or position query reaches.
 * Playing again after the end takes both Reset, which clears isStarted, and Setup, which enables
 * the component.
 */
#include "audio/player/MusicPlayer.h"

#include "audio/items/AudioItem.h"
#include "audio/playback/IAudioProvider.h"
#include "audio/song/MusicDefinition.h"
#include "audio/sync/MusicSyncModule.h"
#include "framework/time/GameTime.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Vornhalt {
namespace {

/// A clip is never started closer to its end.
constexpr double shortestRest = 0.001;
/// So that the first step always takes the sound's position.
constexpr double noPlayHead = -1000;
constexpr float switchFade = 0.5f;

double LengthOf(const ClipWithMidi& clip) {
    return clip.audioItem ? clip.audioItem->GetLength() : 0;
}

[[noreturn]] void NotImplemented(std::string_view what) {
    throw std::logic_error(fmt::format("MusicPlayer.{} is not implemented", what));
}

} // namespace

ENGINE_REGISTER(MusicPlayer);

void MusicPlayer::Setup(Modules::AudioModules::IAudioProvider& provider, Ref<MusicDefinition> newDefinition,
                        Ref<MusicSyncModule> syncModule, double transitionAt, double endTime) {
    audioProvider = &provider;
    definition = newDefinition;
    musicSyncModule = syncModule;
    transtitionIntoSongAt = transitionAt;
    songEndTime = endTime;
    SetEnabled(true);
    musicSyncModule->CacheMidi(*definition);
    songTime = 0;
}

// Needs a current clip with an audio item. Callers test for the clip first or run after ChangeClip
// has set it.
int MusicPlayer::ItemHash() const {
    return currentClipWithMidi->audioItem->NameHash();
}

void MusicPlayer::Resume() {
    if (currentClipWithMidi)
        audioProvider->Resume(ItemHash());
}

void MusicPlayer::Pause() {
    if (currentClipWithMidi)
        audioProvider->Pause(ItemHash());
}

void MusicPlayer::Reset() {
    if (currentClipWithMidi) {
        // The stop has to come before the clip is dropped, because ItemHash reads the clip.
        audioProvider->Stop(ItemHash(), 0, true);
        currentClipWithMidi.reset();
    }
    tier = 0;
    prevPlayHead = 0;
    hasStartedEndingMusic = false;
    tierNextLoop = -1;
    // Stays at -1 until the first step sets it to 0. songTime is not touched here and keeps its
    // last value until Setup, although PlaybackTime already gives 0 without a clip.
    _loopCount = -1;
    isStarted = false;
}

double MusicPlayer::PlanTierChangeNextLoop(int newTier) {
    tierNextLoop = newTier;
    return GetDurationUntilNextLoopTime();
}

double MusicPlayer::GetDurationUntilNextLoopTime() const {
    if (!currentClipWithMidi)
        return 0;
    const double position = audioProvider->GetSingleInstanceTime(ItemHash());
    // In a clip of 60 seconds with the sound at 45, 15 seconds are left.
    return position == 0 ? 0 : clipLength() - position;
}

double MusicPlayer::GetOffsetFromPlayerTime(double playerTime) const {
    const double position = currentClipWithMidi ? audioProvider->GetSingleInstanceTime(ItemHash()) : 0;
    // Positive while the sound is ahead: position 10.5 against a player time of 10 gives 0.5.
    // Without a clip the position counts as 0.
    return position - playerTime;
}

float MusicPlayer::secondsPerBeat() const {
    return definition->SecondsPerBeat();
}

double MusicPlayer::clipLength() const {
    return currentClipWithMidi ? LengthOf(*currentClipWithMidi) : 0;
}

int MusicPlayer::tierCount() const {
    return definition ? definition->TierCount() : 0;
}

int MusicPlayer::loopIndex() const {
    if (hasStartedEndingMusic)
        return 0;
    // Index 0 is the song itself, so tiers count from 1: tier 0 gives 1.
    return tierCount() > 0 ? tier + 1 : 0;
}

double MusicPlayer::loopLength() const {
    // The first tier's length stands for the loops of all tiers.
    if (tierCount() > 0)
        return LengthOf(definition->TiersWithMidi.front());
    return clipLength();
}

double MusicPlayer::SongEndTime() const {
    // Throws std::bad_optional_access when the definition has no song.
    return std::min(LengthOf(definition->SongWithMidi.value()), songEndTime);
}

std::string MusicPlayer::GetTimeStamp() const {
    const std::string song = currentClipWithMidi ? fmt::format("SongTime {:.1f} {}", songTime,
                                                               currentClipWithMidi->audioItem
                                                                   ? currentClipWithMidi->audioItem->Name()
                                                                   : std::string("none"))
                                                 : "No audioItem";
    const std::string loop = hasStartedEndingMusic ? "Song" : fmt::format("Tier {}/{}", tier, tierCount());
    return fmt::format("GameTime {:.1f}\nSLoopTime {:.1f}\n{}\nLoop {}\n{}", GameTime::Instance().Time(),
                       songTime + loopLength() * _loopCount, song, _loopCount, loop);
}

std::span<float> MusicPlayer::GetSpectrumData(std::span<float>, int, Engine::SpectrumWindow) {
    return {};
}

bool MusicPlayer::IsPlaying() const {
    NotImplemented("IsPlaying");
}

void MusicPlayer::Play(float, float, bool) {
    NotImplemented("Play");
}

void MusicPlayer::Stop(float) {
    NotImplemented("Stop");
}

void MusicPlayer::UpdatePlayback(float) {
    NotImplemented("UpdatePlayback");
}

void MusicPlayer::OnFixedUpdate() {
    const GameTime& clock = GameTime::Instance();
    if (!clock.isRunning)
        return;
    // On the first step this sum is discarded, since ChangeClip sets songTime to the clip's start.
    songTime += clock.DeltaFixed();
    if (!isStarted) {
        isStarted = true;
        _loopCount = 0;
        StartEndingMusic(0);
    }
    const double position = audioProvider->GetSingleInstanceTime(ItemHash());
    // A sound shorter than songEndTime never reaches that position, so its having stopped also
    // counts as the end.
    if (hasStartedEndingMusic && (!audioProvider->IsInstancePlaying(ItemHash()) || position >= songEndTime)) {
        SongIsComplete();
        SetEnabled(false);
        return;
    }
    // An unchanged position is no news: averaging with it again would pull songTime back towards a
    // stale value. The step's own delta carries the time on instead.
    if (position == prevPlayHead)
        return;
    prevPlayHead = position;
    // Closes half the gap, so that the time does not jump: songTime 10.02 with the sound at 10.00
    // becomes 10.01.
    songTime = (position + songTime) * 0.5;
}

void MusicPlayer::StartEndingMusic(double offset) {
    tierNextLoop = -1;
    hasStartedEndingMusic = true;
    ChangeClip(transtitionIntoSongAt + offset, definition->SongWithMidi.value());
}

void MusicPlayer::ChangeClip(double clipTime, const ClipWithMidi& clip) {
    // The old clip is set aside because ItemHash means the new one from here on, and the old sound
    // has still to be faded out.
    std::optional<ClipWithMidi> previous = std::exchange(currentClipWithMidi, clip);
    // With a clip of 180 seconds, a start at 200 becomes 179.999 and one at -3 becomes 0. The
    // inner max keeps the upper bound from falling below 0 for a clip without length, which
    // std::clamp does not allow.
    clipTime = std::clamp(clipTime, 0.0, std::max(0.0, LengthOf(clip) - shortestRest));
    if (clip.HasMidi())
        musicSyncModule->BeginPlayback(Ref<IPlaybackSource>(this), clip.midiSequence, clipTime);
    songTime = clipTime;
    prevPlayHead = noPlayHead;
    // Stops before the new sound starts: if both clips share a name hash, the other order would
    // stop the new sound too.
    if (previous && previous->audioItem)
        audioProvider->Stop(previous->audioItem->NameHash(), switchFade, true);
    audioProvider->PlaySingleInstance(ItemHash(), true, switchFade, static_cast<float>(clipTime), 1);
}

} // namespace Vornhalt
