/*
 * Keeps the player's options within their ranges, turns volumes into decibels for the mixer and
 * compares two sets of options. The volume setters only store, so ApplyVolumes has to follow for a
 * change to be heard, while SetRenderChunks reaches the chunk pool itself. The video latency that
 * is read depends on the local audio profile as well as on the stored value.
 */
#include "flow/session/GlobalSettings.h"

#include "audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/math/Scalar.h"
#include "framework/application/ApplicationSession.h"
#include "services/profile/UserData.h"
#include "services/settings/LocalSettings.h"
#include "world/track/chunks/ChunkPool.h"

#include <bit>
#include <tuple>

namespace Vornhalt::Tovrask {
namespace {

/// Not-a-number, which only a damaged save can bring, becomes 0.
template <class Number>
Number HeldWithin(Number value, std::type_identity_t<Number> lower, std::type_identity_t<Number> upper) {
    // Tested first because comparisons with not-a-number are false, so clamping could let it
    // through. The bounds take no part in deducing Number, which lets callers pass plain 0 and 1
    // for a float.
    return std::isnan(value) ? 0 : Engine::Clamp(value, lower, upper);
}

template <class Value>
std::uint32_t HashOf(Value value) {
    if constexpr (std::is_same_v<Value, double>) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        // Folds the upper half of the bits into the lower, so that both count; the shift binds
        // tighter than the exclusive or.
        return static_cast<std::uint32_t>(bits ^ bits >> 32);
    } else if constexpr (std::is_same_v<Value, float>) {
        return std::bit_cast<std::uint32_t>(value);
    } else {
        return static_cast<std::uint32_t>(value);
    }
}

} // namespace

GlobalSettings& GlobalSettings::Live() {
    return *ApplicationSession::OnlineUserData().settings;
}

void GlobalSettings::ApplyVolumes() const {
    using Modules::AudioModules::AudioModule;
    AudioModule::AudioProvider().SetVolume("MasterMixer", "MusicVolume", MusicVolumeDb());
    AudioModule::AudioProvider().SetVolume("MasterMixer", "SFXVolume", EffectsVolumeDb());
}

void GlobalSettings::SetMusicVolume(float volume) {
    musicVolume = HeldWithin(volume, 0, 1);
}

void GlobalSettings::SetEffectsVolume(float volume) {
    effectsVolume = HeldWithin(volume, 0, 1);
}

float GlobalSettings::LinearToDecibel(float linear) {
    constexpr float silence = -144;
    // The logarithm of 0 is minus infinity, so silence gets a finite value instead. A volume of 1
    // gives 0 dB, and 0.5 about -6 dB.
    return linear == 0 ? silence : 20 * std::log10(linear);
}

float GlobalSettings::DecibelToLinear(float decibels) {
    // Undoes LinearToDecibel except at silence: -144 dB comes back as a tiny number above 0.
    return std::pow(10.f, decibels / 20);
}

void GlobalSettings::SetInputLatency(double seconds) {
    inputLatency = HeldWithin(seconds, MIN_LATENCY_VALUE, MAX_LATENCY_VALUE);
}

double GlobalSettings::VideoLatency() const {
    // The stored value is left alone under profile 0, so it counts again once another profile is
    // chosen.
    return LocalSettings::Instance().audioProfile != 0 ? videoLatency : 0;
}

void GlobalSettings::SetVideoLatency(double seconds) {
    videoLatency = HeldWithin(seconds, MIN_LATENCY_VALUE, MAX_LATENCY_VALUE);
}

void GlobalSettings::SetControlsInverted(bool isInverted) {
    controlsConfig = isInverted ? ControlsConfiguration::Inverse : ControlsConfiguration::Normal;
}

void GlobalSettings::SetRenderChunks(bool isRendering) {
    renderChunksGraphics = isRendering;
    // Without a pool only the option is stored.
    if (const Ref<Level::ChunkPool> pool = Level::ChunkPool::Instance())
        pool->SetRenderChunks(isRendering);
}

// The return type is deduced, so this definition has to stand above the functions that call it. An
// option added to the tuple enters both the comparison and the hash.
auto GlobalSettings::ComparedValues(double comparedVideoLatency) const {
    return std::tuple(musicVolume, effectsVolume, inputLatency, comparedVideoLatency, shakeToBoost,
                      subtitlesEnabled, vibrationsEnabled, renderChunksGraphics, displayTimingIndicator,
                      framerateCap, vSyncCount, qualitySettingsIndex);
}

bool GlobalSettings::Equals(const GlobalSettings& other) const {
    if (controlsConfig != other.controlsConfig) {
        Engine::Log::Info("controlsConfig not equal ");
        return false;
    }
    // Both sides are read under the same local profile. With profile 0 two settings that differ
    // only in their stored video latency are equal.
    return ComparedValues(VideoLatency()) == other.ComparedValues(other.VideoLatency());
}

int GlobalSettings::GetHashCode() const {
    constexpr std::uint32_t salt = 1218062772;
    std::uint32_t hash = HashOf(controlsConfig);
    // The fold runs from left to right, so the order of the tuple is part of the result. The sum
    // is unsigned because it may overflow, which then wraps round in a defined way.
    std::apply([&hash](auto... values) { ((hash = hash * 3 + HashOf(values)), ...); },
               ComparedValues(videoLatency));
    return static_cast<int>(hash + salt);
}

} // namespace Vornhalt::Tovrask
