#include "framework/chains/AnimationPlaybackEvent.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"

namespace Vornhalt::ChainReactions {

AnimationPlaybackEvent::AnimationPlaybackEvent(Engine::ClipPlayer& component, std::string_view clipName,
                                               Direction direction, bool fromStart)
    : component(component), clip(component.FindClip(clipName)), direction(direction), fromStart(fromStart) {
    if (!clip)
        throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", component.ToString(), clipName));
}

void AnimationPlaybackEvent::Begin() {
    if (animationAborted)
        return;
    startTime = timeProvider->Now();
    animationStartTime = fromStart ? StartPosition() : component->TimeOf(*clip);
    duration = direction == Direction::Forward ? std::max(0.f, clip->Length() - animationStartTime)
                                               : animationStartTime;
    TakeOverClipAt(animationStartTime);
}

void AnimationPlaybackEvent::Update() {
    if (animationAborted)
        return;
    const float played = Engine::Clamp(Elapsed(), 0, duration);
    component->Sample(*clip, animationStartTime + (direction == Direction::Forward ? played : -played));
}

void AnimationPlaybackEvent::SnapToEnd() {
    if (animationAborted)
        return;
    animationStartTime = EndPosition();
    duration = 0;
    TakeOverClipAt(animationStartTime);
}

void AnimationPlaybackEvent::SnapToStart() {
    if (animationAborted)
        return;
    startTime = timeProvider->Now();
    TakeOverClipAt(StartPosition());
}

float AnimationPlaybackEvent::StartPosition() const {
    return direction == Direction::Forward ? 0 : clip->Length();
}

float AnimationPlaybackEvent::EndPosition() const {
    return clip->Length() - StartPosition();
}

void AnimationPlaybackEvent::TakeOverClipAt(float position) {
    if (!component->IsPlaying())
        Engine::Log::Info("starting component");
    else if (component->clip == clip)
        component->Stop();
    component->Sample(*clip, position);
}

} // namespace Vornhalt::ChainReactions
