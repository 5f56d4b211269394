#pragma once

#include "engine/math/Curve.h"
#include "framework/chains/ChainReactionEvents.h"

namespace Vornhalt::ChainReactions {

/// Drives a number between two values by a curve, to its last key or for a second when it has none. Every
/// step advances it by the unscaled time of an update, whatever the chain's clock.
class ChainReactionAnimationCurve final : public ChainReactionEvent {
public:
    ChainReactionAnimationCurve(Engine::Curve curve, float start, float end, Callback<void(float)> setter)
        : curve(std::move(curve)), start(start), end(end), setter(std::move(setter)) {}

    void Update() override;
    bool CheckComplete() override { return position >= Duration(); }

private:
    float Duration() const { return curve.Keys().empty() ? 1 : curve.EndTime(); }

    Engine::Curve curve;
    float start;
    float end;
    Callback<void(float)> setter;
    float position = 0;
};

} // namespace Vornhalt::ChainReactions
