#pragma once

#include "world/zones/ZoneFog.h"
#include "world/zones/ZoneGround.h"
#include "world/zones/ZoneLight.h"

namespace Vornhalt {

/// One look of a world. A zone without lights, or without a ground, leaves those as they are.
class ZoneSetting final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// Warns of what it lacks.
    bool Validate() const;
    /// None when all but the fogs match, or else the first difference.
    std::optional<std::string> IsEqualTo(Ref<ZoneSetting> other) const;

    std::string zoneId;
    Ref<ZoneLight> lights;
    Ref<ZoneGround> ground;
    ZoneFog fog;
};

/// A palette for a zone's scenery.
class ZoneAssets final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;
    std::optional<std::string> IsEqualTo(Ref<ZoneAssets> other) const;

    /// "assetA0", "assetA1", "assetA2", "assetB0", "assetB1" and "assetC0" in content.
    std::array<Color, 6> colors;
};

} // namespace Vornhalt
