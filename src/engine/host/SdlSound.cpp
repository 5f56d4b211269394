/*
 * Plays the mixer's sound through SDL, which calls the fill function on its own audio thread
 * whenever the device needs more. Open starts the audio subsystem and the device together, and
 * Close ends both. A device of 0 means that neither is held, so Close may be called at any time.
 */
#include "engine/host/SdlSound.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace Engine {
namespace {

// At 48000 frames a second this is about 10.7 ms of sound.
constexpr int wantedBufferFrames = 512;

SDL_AudioDeviceID OpenDefaultDevice(SoundDevice::Fill& fill, SDL_AudioSpec& obtained) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = SoundDevice::framesPerSecond;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = wantedBufferFrames;
    wanted.userdata = &fill;
    wanted.callback = [](void* fill, Uint8* bytes, int size) {
        (*static_cast<SoundDevice::Fill*>(fill))(
            {reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
    };
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, false, &wanted, &obtained, 0);
    if (!device)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

} // namespace

bool SdlSound::Open(Fill mixerFill) {
    // A running device reads fill through the pointer in userdata, so it has to stop before fill
    // is replaced.
    Close();
    fill = std::move(mixerFill);
    SDL_AudioSpec obtained{};
    device = OpenDefaultDevice(fill, obtained);
    bufferFrames = device ? obtained.samples : 0;
    if (device)
        SDL_PauseAudioDevice(device, false);
    else
        Log::Warning("There is no sound device: {}", SDL_GetError());
    return device != 0;
}

void SdlSound::Close() {
    if (!device)
        return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
    bufferFrames = 0;
}

} // namespace Engine
