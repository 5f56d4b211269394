#pragma once

#include "framework/Vocabulary.h"
#include "gameplay/chart/TrackEntity.h"

namespace Engine {
class Transform;
}

namespace Vornhalt {

/// The values index `EntityDatabase::ModeGates`.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the names that content stores
enum class GateType { ModeList, EndLevel, StartLevel, EndRoad, _REMOVE_ME, ModeBounce, ModeFreeFly };

/// A gate on the track, where a section or the level begins or ends.
class EffectEntity {
public:
    explicit EffectEntity(GateType id) : id(id) {}

    /// Starts the particles and clips of its object. False when it has none, or has been activated before.
    bool Activate();

    GateType id;
    TrackEntity pos;
    /// Its object, which it has only from shortly before its time.
    Ref<Engine::Transform> transform;
    bool hasBeenActivated = false;
};

} // namespace Vornhalt
