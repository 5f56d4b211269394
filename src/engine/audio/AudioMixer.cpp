/*
 * Works out how loud each group is. A group's gain is the product of its blended volume, its
 * parameter's gain and its parent's gain, and so on up the tree. Nothing here runs in each update:
 * BlendTo notes where and when a blend starts and ends, and BlendedGain finds the value for the
 * moment at which it is asked. A snapshot passes its transition to its mixer, which blends each of
 * its groups.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

float ToGain(float decibels) {
    // So -20 dB gives 0.1, 0 dB gives 1, and 20 dB or more gives 10. Not-a-number fails the
    // comparison and gives 0.
    return decibels > AudioMixerGroup::silentVolume
               ? std::pow(10.0f, std::min(decibels, AudioMixerGroup::loudestVolume) / 20)
               : 0;
}

double Now() {
    return Global<Time::Clock>().unscaled;
}

} // namespace

ENGINE_REGISTER(AudioMixerGroup);
ENGINE_REGISTER(AudioMixerSnapshot);
ENGINE_REGISTER(AudioMixer);

void AudioMixerGroup::Describe(Fields& fields) {
    fields("parent", parent);
    // Gain reads the blend and not this field, hence the callback. With 0 seconds the blend has
    // ended as it starts, so BlendedGain does not come to divide by zero.
    fields("volume", volume, [this] { BlendTo(volume, 0); });
    fields("parameter", parameter);
}

float AudioMixerGroup::Gain() const {
    return BlendedGain() * parameterGain * (parent ? parent->Gain() : 1);
}

void AudioMixerGroup::OnLoaded() {
    // Gain climbs the parents by calling itself, and would not end in a group that is its own
    // ancestor.
    for (Ref<AudioMixerGroup> ancestor = parent; ancestor; ancestor = ancestor->parent)
        if (ancestor.Get() == this)
            throw std::invalid_argument("The group is its own ancestor");
}

void AudioMixerGroup::BlendTo(float targetVolume, float seconds) {
    // Read before the other members change: a blend that interrupts another starts from the gain
    // reached so far, without a jump.
    blendFrom = BlendedGain();
    blendTo = ToGain(targetVolume);
    blendStart = Now();
    blendEnd = blendStart + seconds;
}

float AudioMixerGroup::BlendedGain() const {
    const double now = Now();
    // Straight in gain, not in decibels: halfway from 0 dB to silence is 0.5, about -6 dB.
    return now < blendEnd ? Lerp(blendFrom, blendTo, (now - blendStart) / (blendEnd - blendStart)) : blendTo;
}

void AudioMixerSnapshot::Level::Describe(Fields& fields) {
    fields("group", group);
    fields("volume", volume);
}

void AudioMixerSnapshot::Describe(Fields& fields) {
    fields("mixer", mixer);
    fields("levels", levels);
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    mixer->BlendTo(*this, seconds);
}

void AudioMixerSnapshot::OnLoaded() {
    if (!mixer)
        throw std::invalid_argument("A snapshot needs a mixer");
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", groups);
    fields("snapshots", snapshots);
}

Ref<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const {
    const auto found = std::ranges::find(snapshots, name, &Asset::Name);
    return found != snapshots.end() ? *found : nullptr;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
    bool isExposed = false;
    for (const Ref<AudioMixerGroup> group : groups) {
        // An empty name would otherwise match all the groups that expose no parameter.
        if (!name.empty() && group->parameter == name) {
            group->parameterGain = ToGain(decibels);
            isExposed = true;
        }
    }
    return isExposed;
}

void AudioMixer::BlendTo(const AudioMixerSnapshot& snapshot, float seconds) {
    for (const Ref<AudioMixerGroup> group : groups) {
        const auto level = std::ranges::find(snapshot.levels, group, &AudioMixerSnapshot::Level::group);
        group->BlendTo(level != snapshot.levels.end() ? level->volume : group->volume, seconds);
    }
}

} // namespace Engine
