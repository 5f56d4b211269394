/*
 * Implements the start that all signals share, and the signal that copies the spectrum instead of
 * setting a strength.
 */
#include "audio/sync/MusicSyncSignal.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Modules::MusicSyncModules {

ENGINE_REGISTER(MusicSpectrogramSignal);

void MusicSyncSignal::Describe(Engine::Fields& fields) {
    SignalObject::Describe(fields);
    fields("PlaybackTimeOffset", PlaybackTimeOffset);
}

void MusicSyncSignal::BeginPlayback(Ref<IMusicPlayer> player, double jumpToTime) {
    // Strength and player are set before the hook, since overrides fetch the file through the
    // player. Listeners are not told of the reset.
    strength = 0;
    musicPlayer = player;
    OnBeginPlayback(jumpToTime);
}

void MusicSpectrogramSignal::UpdatePlayback() {
    const std::span<const float> samples = musicPlayer->GetSpectrumData();
    // Copied, because the player's buffer is filled anew by each call.
    spectrumData.assign(samples.begin(), samples.end());
}

} // namespace Vornhalt::Modules::MusicSyncModules
