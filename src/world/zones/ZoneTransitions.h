#pragma once

#include "world/zones/ZoneSetting.h"

namespace Engine {
class Material;
}

namespace Vornhalt {

class TovraskFog;

/// A blend of some of the world's look, from what it is at construction into a zone's, on the game clock.
class ITransition {
public:
    virtual ~ITransition() = default;

    /// One step; true once it is time for `TransitionEnd`.
    bool Transition();
    void TransitionEnd() { Apply(1); }

protected:
    ITransition(float seconds, float delay);

    /// The progress is below 0 during the delay.
    virtual void Apply(float progress) = 0;

private:
    double startTime;
    /// Seconds. At 0 or less the end values come at once.
    float durationGreaterThenZeroIfUsed;
};

/// The lights and the sky.
class ZoneLightTransition final : public ITransition {
public:
    ZoneLightTransition(const ZoneLight& toZone, TovraskSky& sky, TovraskFog& fog, float seconds);

private:
    void Apply(float progress) override;

    Ref<TovraskSky> sky;
    Ref<TovraskFog> fog;
    SkyColors fromColors;
    SkyColors toColors;
};

class ZoneGroundTransition final : public ITransition {
public:
    ZoneGroundTransition(const ZoneGround& toZone, Engine::Material& material, float seconds);

private:
    void Apply(float progress) override;

    Ref<Engine::Material> material;
    ZoneGroundInstance fromValues;
    ZoneGroundInstance toValues;
};

/// Begins when the other two have ended.
class ZoneFogTransition final : public ITransition {
public:
    ZoneFogTransition(const ZoneFog& toZone, TovraskFog& fog, float seconds);

private:
    void Apply(float progress) override;

    Ref<TovraskFog> fog;
    ZoneFog fromValues;
    ZoneFog toValues;
};

} // namespace Vornhalt
