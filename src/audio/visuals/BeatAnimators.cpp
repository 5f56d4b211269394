/*
 * Computes scales and poses from the song's time alone, so nothing carries over between updates
 * and a jump in time needs no reset.
 */
#include "audio/visuals/BeatAnimators.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "framework/math/Math.h"

namespace Vornhalt {

ENGINE_REGISTER(ScaleOnBeat);
ENGINE_REGISTER(AnimateToBeat);

void ScaleOnBeat::Describe(Engine::Fields& fields) {
    fields("OnScale", OnScale);
    fields("OffScale", OffScale);
    fields("Tween", Tween);
}

void ScaleOnBeat::UpdateGame(double currentTime, float secondsPerBeat) {
    // At 0.5 s a beat, time 1.3 is 2.6 beats, of which 0.6 is left as the place within the beat.
    const float shareOfBeat = Engine::Repeat(static_cast<float>(currentTime / secondsPerBeat), 1);
    Transform().SetLocalScale(Math::Lerp(OnScale, OffScale, Tween.Evaluate(shareOfBeat)));
}

void AnimateToBeat::Describe(Engine::Fields& fields) {
    fields("movingParts", movingParts);
    fields("In", In);
    fields("Out", Out);
    fields("TimeScales", TimeScales);
    fields("tween", tween);
}

void AnimateToBeat::UpdateGame(double currentTime, float secondsPerBeat) {
    if (tween.Keys().empty())
        return;
    // The shorter of these two lists sets the count. In and Out must reach as far, since at throws
    // beyond their end.
    for (std::size_t i = 0; i < std::min(movingParts.size(), TimeScales.size()); ++i) {
        // With a time scale of 0.5 and 0.5 s a beat, time 1.5 makes 1.5 cycles; the curve loops,
        // so the count needs no wrapping here.
        const auto cycles = static_cast<float>(TimeScales[i] * currentTime / secondsPerBeat);
        if (movingParts[i])
            TransformState::Lerp(In.at(i), Out.at(i), tween.Evaluate(cycles), *movingParts[i]);
    }
}

} // namespace Vornhalt
