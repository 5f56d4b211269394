/*
 * Poses the parts of a pickup from the beats left until its time. The base turns song time into
 * beats on each game update and passes them to the subclass's Pose, which slides the parts or
 * spins them. Nothing is summed up between updates, so the pose is right at once when the song
 * time jumps.
 */
#include "gameplay/pickups/looks/TimedMotion.h"

#include "engine/content/Fields.h"
#include "framework/math/Math.h"
#include "gameplay/pickups/Pickup.h"

namespace Vornhalt {

ENGINE_REGISTER(TimedPosition);
ENGINE_REGISTER(TimedRotation);

void TimedMotion::Describe(Engine::Fields& fields) {
    fields("movingParts", movingParts);
}

void TimedMotion::OnStart() {
    pickup = Owner().GetComponent<Pickup>();
}

void TimedMotion::UpdateGame(double currentTime, float secondsPerBeat) {
    // A tempo of 0 would divide by zero; then, or without a pickup, the parts keep their last
    // pose.
    if (pickup && secondsPerBeat > 0)
        Pose(static_cast<float>(pickup->pos.time - currentTime) / secondsPerBeat);
}

void TimedPosition::Describe(Engine::Fields& fields) {
    TimedMotion::Describe(fields);
    fields("In", In);
    fields("Out", Out);
    fields("tween", tween);
}

void TimedPosition::OnLoaded() {
    if (In.size() < movingParts.size() || Out.size() < movingParts.size())
        throw std::invalid_argument("each moving part needs a position in In and one in Out");
    tween.wrapMode = Engine::WrapMode::Loop;
}

void TimedPosition::Pose(float beatsLeft) {
    // Halving makes a curve of length 1 last two beats: 3 beats left reads it at 1.5, which wraps
    // to 0.5.
    const float share = tween.Evaluate(beatsLeft / 2);
    for (std::size_t index = 0; index < movingParts.size(); ++index)
        movingParts[index]->SetLocalPosition(Math::Lerp(In[index], Out[index], share));
}

void TimedRotation::Describe(Engine::Fields& fields) {
    TimedMotion::Describe(fields);
    fields("speed", speed);
}

void TimedRotation::Pose(float beatsLeft) {
    for (const Ref<Engine::Transform>& part : movingParts)
        part->SetLocalEulerAngles({0, 0, speed * beatsLeft * 360});
}

} // namespace Vornhalt
