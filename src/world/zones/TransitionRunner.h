#pragma once

#include "engine/scene/Component.h"
#include "flow/session/LevelTimeZone.h"

#include <deque>

namespace Vornhalt {
class ITransition;
class TovraskFog;
class TovraskSky;
class TransitionHub;
} // namespace Vornhalt

namespace Vornhalt::Tovrask {

/// Starts each of a song's zones when its time has come, and blends the world's look into it.
class TransitionRunner final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// In any order. Drops the transitions that are running.
    void SetZones(std::vector<LevelTimeZone> timeZones);
    /// That of the first player's camera.
    void SetFogInstance(Ref<TovraskFog> fog) { tovraskFog = fog; }
    /// Starts the next zone, if the song has reached it, in place of the transitions that are running.
    void UpdateTime(double time);

private:
    void OnLateUpdate() override;
    void Start(const LevelTimeZone& zone);

    Ref<TransitionHub> transitionHub;
    Ref<TovraskSky> tovraskSky;
    Ref<TovraskFog> tovraskFog;
    std::deque<LevelTimeZone> zoneQueue;
    std::vector<std::shared_ptr<ITransition>> transitions;
};

} // namespace Vornhalt::Tovrask
