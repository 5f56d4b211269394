#pragma once

#include "framework/chains/IChainReactionEvent.h"

#include <string_view>

namespace Engine {
class AnimationClip;
class ClipPlayer;
} // namespace Engine

namespace Vornhalt::ChainReactions {

/// Plays one clip of a `ClipPlayer` on the chain's clock, by posing it at each step.
class AnimationPlaybackEvent final : public IChainReactionEvent {
public:
    enum class Direction { Forward, Backward };

    /// Without `fromStart` it goes on from where the clip stands. Throws `std::invalid_argument` when the
    /// player has no such clip.
    AnimationPlaybackEvent(Engine::ClipPlayer& component, std::string_view clipName, Direction direction,
                           bool fromStart);

    void Begin() override;
    void Update() override;
    bool CheckComplete() override { return animationAborted || Elapsed() >= duration; }

    /// Leaves the clip as it is from now on, and completes.
    void AbortAnimation() { animationAborted = true; }
    void SnapToEnd();
    /// Also restarts the elapsed time.
    void SnapToStart();

    Ref<Engine::ClipPlayer> Component() const { return component; }
    bool AnimationAborted() const { return animationAborted; }

private:
    float Elapsed() const { return timeProvider->Now() - startTime; }
    float StartPosition() const;
    float EndPosition() const;
    void TakeOverClipAt(float position);

    Ref<Engine::ClipPlayer> component;
    Ref<Engine::AnimationClip> clip;
    Direction direction;
    bool fromStart;
    bool animationAborted = false;
    float duration = 0;
    /// When the playback began, by the chain's clock and in the clip.
    float startTime = 0;
    float animationStartTime = 0;
};

} // namespace Vornhalt::ChainReactions
