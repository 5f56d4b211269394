#include "audio/song/MusicPlayer.h"

#include "audio/AudioModule.h"
#include "audio/items/AudioItem.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "framework/math/Math.h"

#include <cmath>

namespace Vornhalt::TimingWindow {
namespace {

/// The share of its distance from the sound that the clock makes up in a sixtieth of a second, one update at
/// sixty frames a second.
constexpr double pullPerSixtieth = 1.0 / 60;
/// Further from the sound than this, the clock joins it at once: after a stall, a seek, a pause or a new
/// device, where the pull alone would leave it behind for seconds. A device's ordinary jitter moves the sound
/// about a millisecond against the frames at the most; this is an eighth of the narrowest perfect window.
constexpr double rejoinSeconds = 0.005;

/// The share that it makes up in an update that long. Input cuts frames into updates of any length; the
/// clock is drawn as far in a second however many there are.
double PullOver(double seconds) {
    return 1 - std::pow(1 - pullPerSixtieth, 60 * seconds);
}

} // namespace

void MusicPlayer::SwitchAudioItem(Ref<AudioItem> newSong, std::optional<float> startTime, float fadeTime,
                                  std::optional<double> endTime, bool start) {
    const int nameHash = newSong->NameHash();
    if (song)
        Stop(fadeTime);
    song = newSong;
    songEnd = endTime.value_or(songEnd);
    playbackTime = startTime.value_or(0);
    prevSongTime = 0;
    hasLooped = false;
    if (start) {
        // `Play` would take an instance that is left over, from a preview or the last run, for its own.
        AudioModule::AudioProvider().Stop(nameHash);
        Play(startTime.value_or(0), fadeTime, false);
    }
}

void MusicPlayer::Play(float startTime, float fadeInTime, bool shouldLoop) {
    if (isPlaying)
        return;
    isPaused = false;
    isPlaying = true;
    loop = shouldLoop;
    IAudioProvider& provider = AudioModule::AudioProvider();
    if (song && !provider.IsInstancePlaying(song->NameHash()))
        provider.PlaySingleInstance(song->NameHash(), true, fadeInTime, startTime);
}

void MusicPlayer::Pause() {
    isPlaying = false;
    isPaused = true;
    if (song)
        AudioModule::AudioProvider().Pause(song->NameHash());
}

void MusicPlayer::Stop(float fadeOutTime) {
    if (!isPlaying && !isPaused)
        return;
    isPlaying = false;
    isPaused = false;
    if (song)
        AudioModule::AudioProvider().Stop(song->NameHash(), fadeOutTime);
    playbackTime = 0;
    prevSongTime = 0;
    hasLooped = false;
}

void MusicPlayer::UpdatePlayback(float deltaTime) {
    if (!isPlaying || !song)
        return;
    const double audioTime = GetClipCurrentTime();
    playbackTime += deltaTime;
    if (audioTime < prevSongTime) {
        prevSongTime = audioTime;
        hasLooped = true;
        OnSongLoop();
        return;
    }
    Follow(audioTime, deltaTime);
    if (!AudioModule::AudioProvider().IsInstancePlaying(song->NameHash()) ||
        (playbackTime > songEnd && !loop)) {
        isPlaying = false;
        OnSongComplete();
    } else {
        prevSongTime = audioTime;
    }
}

// A sound that is only asked for has no position yet, and one that is not heard yet stands where it was
// started. One that has gone back has wrapped round or ended: its position is no longer the song's. The clock
// goes on by the updates' time alone until there is a position to follow.
void MusicPlayer::Follow(double audioTime, double seconds) {
    if (hasLooped || !AudioModule::AudioProvider().IsInstanceHeard(song->NameHash()))
        return;
    if (std::abs(audioTime - playbackTime) > rejoinSeconds)
        Rejoin(audioTime);
    else
        playbackTime += (audioTime - playbackTime) * PullOver(seconds);
}

// The moment by the system clock lets the song's time be set beside a recording of what was heard.
void MusicPlayer::Rejoin(double audioTime) {
    playbackTime = audioTime;
    const std::chrono::duration<double> sinceMoment(Engine::Host::Current().Now() - Engine::Time::Moment());
    const std::chrono::duration<double> moment = Engine::Time::Utc().time_since_epoch() - sinceMoment;
    Engine::Log::Info("The song clock joins its sound at {:.6f} s, at {:.6f} s of the system clock",
                      audioTime, moment.count());
}

std::span<float> MusicPlayer::GetSpectrumData(std::span<float> samples, int, Engine::SpectrumWindow) {
    Engine::AudioListener::ReadOutput(samples, 0);
    return samples;
}

double MusicPlayer::GetClipCurrentTime() const {
    return isPlaying && song ? AudioModule::AudioProvider().GetSingleInstanceTime(song->NameHash()) : 0;
}

double MusicPlayer::GetClipTotalLength() const {
    return song ? song->GetLength() : 0;
}

void MusicPlayer::SetSongEndTime(double time) {
    songEnd = Math::Clamp(time, 0, std::numeric_limits<double>::max());
}

} // namespace Vornhalt::TimingWindow
