#include "framework/chains/ChainReactionAnimationCurve.h"

#include "engine/core/Time.h"

namespace Vornhalt::ChainReactions {

void ChainReactionAnimationCurve::Update() {
    position += Engine::Time::UnscaledDelta();
    setter(Engine::Lerp(start, end, curve.Evaluate(std::min(position, Duration()))));
}

} // namespace Vornhalt::ChainReactions
