#pragma once

#include "engine/math/Scalar.h"
#include "framework/chains/IChainReactionEvent.h"

namespace Vornhalt::ChainReactions {

/// Runs a value from one end to the other over some seconds of the chain's clock. The step that completes it
/// has reported the end value.
template <class T>
class ChainReactionLerpEvent final : public IChainReactionEvent, public IChainReactionTimeEvent {
public:
    using LerpProvider = std::function<T(T from, T to, float t)>;
    using EasingFunction = std::function<float(float start, float end, float t)>;

    ChainReactionLerpEvent(T from, T to, float duration, LerpProvider lerp,
                           Callback<void(T)> onChange = nullptr)
        : ChainReactionLerpEvent(from, to, duration, std::move(lerp), nullptr, std::move(onChange)) {}
    ChainReactionLerpEvent(T from, T to, float duration, LerpProvider lerp, EasingFunction easing,
                           Callback<void(T)> onChange = nullptr)
        : OnChange(std::move(onChange)),
          lerp(std::move(lerp)),
          easing(std::move(easing)),
          valueFrom(std::move(from)),
          valueTo(std::move(to)),
          duration(duration) {}

    void Begin() override { startTime = timeProvider->Now(); }
    void Update() override {
        const float t = CheckComplete() ? 1 : Engine::Clamp01(Elapsed() / duration);
        OnChange(lerp(valueFrom, valueTo, easing ? easing(0, 1, t) : t));
    }
    bool CheckComplete() override { return Elapsed() >= duration; }

    Callback<void(T)> OnChange;

private:
    float Elapsed() const { return timeProvider->Now() - startTime; }

    LerpProvider lerp;
    EasingFunction easing;
    T valueFrom;
    T valueTo;
    float duration;
    float startTime = 0;
};

} // namespace Vornhalt::ChainReactions
