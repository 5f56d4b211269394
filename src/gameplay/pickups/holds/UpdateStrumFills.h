#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class PlacePickupsOnPath;
class Trail;

/// Draws a hold with trails instead of a ribbon: their emitter runs ahead of the ship over the note's span.
/// It rests until it is set up.
class UpdateStrumFills final : public Engine::Component {
public:
    /// The trails are those under `emitter`. The hold starts at `holdTime` and lasts `holdLength` seconds.
    void Setup(Tovrask::Player& owner, Ref<PlacePickupsOnPath> placement, Engine::Transform& emitter,
               float holdLength, double holdTime);
    void Move(double currentTime);
    void Inactivate();

private:
    void OnUpdate() override;

    Ref<Tovrask::Player> player;
    Ref<PlacePickupsOnPath> settings;
    Ref<Engine::Transform> StrumFillerTrailRenderer;
    std::vector<Ref<Trail>> trails;
    float length = 0;
    double pickupTime = 0;
};

} // namespace Vornhalt
