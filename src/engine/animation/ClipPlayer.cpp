/*
 * Plays one clip at a time on the owner's tree. Clips are bound to a shared rig on first use, and
 * each has an entry that remembers its time. `Play` and `Sample` pose at once, and `Advance` then
 * moves the playing clip on, poses it and raises the events that it passed.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"

namespace Engine {

ENGINE_REGISTER(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
    Playback::Describe(fields);
    fields("clip", clip);
    fields("clips", clips);
    fields("playOnEnable", playOnEnable);
    fields("speed", speed);
    fields.AddMethod("Play", this, &ClipPlayer::Play);
    fields.AddMethod("Stop", this, &ClipPlayer::Stop);
}

Ref<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
    const auto isNamed = [name](Ref<AnimationClip> other) { return other && other->Name() == name; };
    const auto found = std::ranges::find_if(clips, isNamed);
    return isNamed(clip) ? clip : found == clips.end() ? nullptr : *found;
}

void ClipPlayer::Play() {
    if (!clip || playing == clip)
        return;
    // Binds the clip before `playing` changes, so a clip that fails to bind does not count as
    // playing.
    IndexOf(*clip);
    playing = clip;
    Wake();
    Sample(*clip, 0);
}

void ClipPlayer::Stop() {
    playing = nullptr;
    if (rig)
        rig->Interrupt();
}

float ClipPlayer::TimeOf(const AnimationClip& of) const {
    const auto found = std::ranges::find(entries, Ref(of), &Entry::clip);
    return found == entries.end() ? 0 : static_cast<float>(found->time);
}

void ClipPlayer::Sample(const AnimationClip& sampled, float seconds) {
    const int index = IndexOf(sampled);
    entries[index].time = seconds;
    // Moves the event mark along with the time, so that events jumped over are not raised later.
    if (playing.Get() == &sampled) {
        eventsRaisedUpTo = Rig::JustBefore(seconds);
        rig->Interrupt();
    }
    rig->Pose(index, seconds);
}

// Binding all clips now brings out one that does not fit the tree at loading, not at its first
// `Play`.
void ClipPlayer::OnLoaded() {
    if (clip)
        IndexOf(*clip);
    for (const Ref<AnimationClip>& other : clips)
        IndexOf(*other);
}

void ClipPlayer::OnEnable() {
    if (playOnEnable)
        Play();
    // Resumes a clip that was still playing when the component was disabled.
    if (playing)
        Wake();
}

bool ClipPlayer::Advance(float seconds) {
    if (!playing)
        return false;
    const int index = IndexOf(*playing);
    double time = entries[index].time + std::max(0.f, seconds * speed);
    // With a length of 2, a step of 0.2 from 1.9 stops at 2. `playing` is cleared before the
    // events are raised, so one of them can call `Play` to start the same clip again; `IsPlaying`
    // is therefore asked last.
    if (!rig->Loops(index) && time >= rig->Length(index)) {
        time = rig->Length(index);
        playing = nullptr;
    }
    entries[index].time = time;
    const double from = std::exchange(eventsRaisedUpTo, time);
    rig->Pose(index, static_cast<float>(time));
    rig->RaiseEvents(index, from, time);
    return IsPlaying();
}

int ClipPlayer::IndexOf(const AnimationClip& wanted) {
    const auto found = std::ranges::find(entries, Ref(wanted), &Entry::clip);
    if (found != entries.end())
        return static_cast<int>(found - entries.begin());
    if (!rig)
        rig = std::make_shared<Rig>();
    // Entries and the rig's motions grow together here alone, so one index serves both. When
    // binding throws, no entry is added.
    const int index = rig->Bind(wanted.motion, Owner());
    entries.push_back({wanted});
    return index;
}

} // namespace Engine
