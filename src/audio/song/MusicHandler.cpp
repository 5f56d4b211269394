/*
 * Ties the song's player to the MIDI sync signals. Setup prepares the song and its events,
 * starting goes through ChangeClip, and each update moves the player's clock before the signals
 * follow it. Setup has to come before a start, which uses its song, sync module and times.
 */
#include "audio/song/MusicHandler.h"

#include "audio/song/MusicDefinition.h"
#include "audio/sync/MusicSyncModule.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "framework/math/Math.h"

namespace Vornhalt::TimingWindow {
namespace {

/// The least that a start leaves of the clip, in seconds.
constexpr double shortestRest = 0.001;

} // namespace

ENGINE_REGISTER(MusicHandler);

void MusicHandler::Setup(Ref<MusicDefinition> tierDefinition, Ref<Vornhalt::MusicSyncModule> musicSyncModule,
                         double startTime, double songEndTime) {
    Song = tierDefinition;
    SecondsPerBeat = Song->SecondsPerBeat();
    MusicSyncModule = musicSyncModule;
    MusicSyncModule->CacheMidi(*Song);

    // Setup can run again for another song, so earlier handlers are removed first; otherwise one
    // ending would raise SongComplete twice.
    musicPlayer.ClearOnSongComplete();
    musicPlayer.OnSongComplete.Add(this, [this] { SongComplete(); });
    musicPlayer.OnSongLoop.RemoveAll(this);
    musicPlayer.OnSongLoop.Add(this, &MusicHandler::OnSongLoop);

    transitionIntoSongAt = startTime;
    const AudioItem& item = *Song->Song();
    // A loaded sound of 180 seconds brings an end of 200 forward to 180, but leaves an end of 150
    // alone.
    ManualSongEnd = item.IsLoaded() ? Math::Min(songEndTime, item.GetLength()) : songEndTime;
    musicPlayer.ResetPlayhead();
}

void MusicHandler::StopMusic(float fadeOutTime) {
    musicPlayer.Stop(fadeOutTime);
    // Stop returns early once the song has completed and leaves the time as it was, so the clock
    // is reset separately.
    musicPlayer.ResetPlayhead();
}

double MusicHandler::GetDurationUntilNextLoopTime() const {
    const double current = musicPlayer.GetClipCurrentTime();
    return current > 0 ? musicPlayer.GetClipTotalLength() - current : 0;
}

std::span<const float> MusicHandler::GetSpectogram() {
    // The returned span views the member array, which the next call overwrites.
    Engine::AudioListener::ReadOutput(spectogram, 0);
    return spectogram;
}

void MusicHandler::OnUpdate() {
    if (!MusicSyncModule)
        return;
    musicPlayer.UpdatePlayback(Engine::Time::Delta());
    // Asked after the player's update, because that may just have completed the song.
    if (musicPlayer.IsPlaying())
        MusicSyncModule->UpdatePlayback();
}

void MusicHandler::GotoEndingMusic(float offset) {
    ChangeClip(transitionIntoSongAt + offset, Song->SongWithMidi.value(), 0);
}

void MusicHandler::ChangeClip(double clipTime, const ClipWithMidi& clip, float fadeTime) {
    clipTime = Math::Clamp(clipTime, 0, clip.audioItem->GetLength() - shortestRest);
    // The start is passed along because the player takes on the new time only in SwitchAudioItem
    // below.
    if (clip.HasMidi())
        MusicSyncModule->BeginPlayback(Ref(musicPlayer), clip.midiSequence, clipTime);
    musicPlayer.SwitchAudioItem(clip.audioItem, static_cast<float>(clipTime), fadeTime, ManualSongEnd, true);
}

void MusicHandler::OnSongLoop() {
    MusicSyncModule->ResetMidi();
}

} // namespace Vornhalt::TimingWindow
