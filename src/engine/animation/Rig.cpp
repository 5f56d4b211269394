/*
 * Binds motions to the numbers of an object tree and writes their values there. Every number has
 * one channel, shared by all motions that touch it, which remembers its value at rest. `Pose`
 * reads the channels, combines the curves with the values at rest and writes the result, faded
 * from the pose that `HoldPose` noted. `RaiseEvents` is separate and calls the methods whose times
 * lie in a given span.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/AnimatorParameters.h"
#include "engine/core/Guarded.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// With a base of 2 and a key of 3, the modes give 3, 5 and 6 in the order Replace, Add, Multiply.
float Combine(MotionTrack::Mode mode, float base, float value) {
    using enum MotionTrack::Mode;
    return mode == Add ? base + value : mode == Multiply ? base * value : value;
}

} // namespace

int Rig::Bind(const Motion& motion, SceneObject& root) {
    BoundMotion bound{.length = motion.Length()};
    // A motion without length never loops, since looping divides by the length.
    bound.loops = motion.loop && bound.length > 0;
    for (const MotionTrack& track : motion.tracks)
        BindTrack(track, root, bound);
    // An event without a time falls on the end, and one beyond the length is moved back to it. The
    // stable sort keeps events of one moment in the order in which they were written.
    for (const MotionEvent& event : motion.events)
        bound.events.push_back({Clamp(event.time.value_or(bound.length), 0, bound.length),
                                ReadValue<MethodCall>(event.call, {root, root})});
    std::ranges::stable_sort(bound.events, {}, &BoundEvent::time);
    motions.push_back(std::move(bound));
    return static_cast<int>(motions.size()) - 1;
}

void Rig::BindTrack(const MotionTrack& track, SceneObject& root, BoundMotion& motion) {
    const Ref<Transform> target = root.Transform().Find(track.path);
    if (!target)
        track.source.Fail(fmt::format("There is no object \"{}\" from {}", track.path, root.Name()));
    const std::vector<std::string> numbers = FieldBinding::NumbersOf(target->Owner(), track.source.name);
    // A single curve drives all numbers of the property. Otherwise the curves pair up with the
    // numbers, and the check after the loop refuses differing counts.
    const bool isShared = track.curves.size() == 1;
    try {
        for (std::size_t i = 0; i < numbers.size() && (isShared || i < track.curves.size()); ++i)
            motion.curves.push_back(
                {ChannelOf(target->Owner(), numbers[i]), &track, &track.curves[isShared ? 0 : i]});
    } catch (const std::invalid_argument& error) {
        track.source.Fail(error.what());
    }
    if (!isShared && track.curves.size() != numbers.size())
        track.source.Fail(fmt::format("The keys of {} have {} numbers instead of {}", track.source.name,
                                      track.curves.size(), numbers.size()));
}

// Reusing the channel matters: a second one for the same number would take the first one's
// animated value for the value at rest.
int Rig::ChannelOf(SceneObject& object, const std::string& property) {
    for (int i = 0; i < std::ssize(channels); ++i)
        if (channels[i].object == Ref(object) && channels[i].property == property)
            return i;
    channels.push_back(
        {object, property, FieldBinding(object, property), property.starts_with("Transform.rotation.")});
    return static_cast<int>(channels.size()) - 1;
}

void Rig::HoldPose() {
    for (Channel& channel : channels)
        channel.held = channel.binding.Get();
}

void Rig::Pose(int index, float seconds, float weight, const AnimatorParameters* parameters) {
    const BoundMotion& motion = motions[index];
    const float time = motion.loops ? Repeat(seconds, motion.length) : Clamp(seconds, 0, motion.length);
    // Channels still displaced by an earlier pose start from rest here, so those that this motion
    // does not drive are brought back.
    for (Channel& channel : channels) {
        channel.isDriven = false;
        if (channel.isDisplaced)
            Read(channel);
    }
    for (const auto& [channelIndex, track, curve] : motion.curves) {
        Channel& channel = channels[channelIndex];
        // Only the first curve on a channel reads it. Later ones build on `wanted`: from a rest of
        // 1, an "add" of 2 and then a "times" of 3 give 9.
        if (!channel.isDisplaced)
            Read(channel);
        const bool followsTime = track->parameter == noNameHash;
        const float at = followsTime ? time : parameters ? parameters->Get(track->parameter) : 0;
        channel.wanted = Combine(track->mode, channel.wanted, curve->Evaluate(at));
        channel.isDriven = channel.isDisplaced = true;
    }

    const bool isNewMotion = std::exchange(posedMotion, index) != index;
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (channels[i].isDisplaced)
            Write(channels[i], weight, isNewMotion);
}

void Rig::Read(Channel& channel) {
    const float value = channel.binding.Get();
    // A value other than the one last written came from elsewhere and becomes the new rest. If the
    // rest is 1 and the rig wrote 5, finding 5 keeps 1, while finding 7 makes it 7.
    if (!channel.isDisplaced || value != channel.present)
        channel.rest = value;
    channel.present = value;
    channel.wanted = channel.rest;
}

void Rig::Write(Channel& channel, float weight, bool isNewMotion) {
    float value = channel.wanted;
    if (weight < 1)
        value = channel.isAngle ? LerpAngle(channel.held, value, weight) : Lerp(channel.held, value, weight);
    // During a fade even an undriven channel stays displaced, so that it is written until it
    // arrives. At full weight it gets its rest value and is let go.
    channel.isDisplaced = channel.isDriven || weight < 1;
    if (value == channel.present && !isNewMotion)
        return;
    channel.binding.Set(value);
    // Read back, because the property may not hold exactly what was set, and the difference would
    // pass for a change from elsewhere.
    channel.present = channel.binding.Get();
}

void Rig::RaiseEvents(int index, double from, double to) {
    const BoundMotion& motion = motions[index];
    if (motion.events.empty())
        return;
    const int interruptionsBefore = interruptions;
    // A start just below 0 floors to lap -1, which is raised to 0.
    const int firstLap = motion.loops ? std::max(0, FloorToInt(from / motion.length)) : 0;
    const int lastLap = motion.loops ? FloorToInt(to / motion.length) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const BoundEvent& event : motion.events) {
            // With a length of 2 and an event at 0.5, going from 1.9 to 4.6 covers laps 0 to 2 and
            // the times 0.5, 2.5 and 4.5, of which the last two are raised.
            const double time = static_cast<double>(lap) * motion.length + event.time;
            // Checked before each event, because the method just called may have interrupted the
            // rig.
            if (interruptions != interruptionsBefore)
                return;
            if (time > from && time <= to)
                Guarded(event.call.target.Get(), "an animation's event", event.call);
        }
    }
}

} // namespace Engine
