#pragma once

#include "engine/animation/Playback.h"

namespace Engine {

class AnimationClip;
class Rig;

/// Plays one clip at a time on its object's tree, or poses the tree at any moment of one. Each clip has a
/// time of its own, in seconds. A clip that does not fit the tree throws a `ContentError`.
class ClipPlayer final : public Playback {
public:
    void Describe(Fields& fields) override;

    /// Among `clip` and `clips`; unset when there is none.
    Ref<AnimationClip> FindClip(std::string_view name) const;

    /// Plays `clip` from its start, unless that is playing already.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }

    float TimeOf(const AnimationClip& of) const;
    /// Sets the clip's time and poses the tree for it at once, raising no events. A clip that is playing goes
    /// on from there.
    void Sample(const AnimationClip& sampled, float seconds);

    Ref<AnimationClip> clip;
    /// Further ones, to be found by name.
    std::vector<Ref<AnimationClip>> clips;
    bool playOnEnable = true;
    float speed = 1;

private:
    struct Entry {
        Ref<const AnimationClip> clip;
        double time = 0;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool Advance(float seconds) override;

    int IndexOf(const AnimationClip& wanted);

    std::shared_ptr<Rig> rig;
    std::vector<Entry> entries; ///< In the order of the rig's motions.
    Ref<AnimationClip> playing;
    double eventsRaisedUpTo = 0;
};

} // namespace Engine
