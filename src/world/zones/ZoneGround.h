#pragma once

#include "engine/render/material/ShaderValues.h"
#include "framework/validation/PRDataAsset.h"

#include <optional>

namespace Vornhalt {

class ZoneGround;

/// What a zone says of the ground's material.
struct ZoneGroundInstance {
    static constexpr Engine::PropertyId rimPowerId = "_Tovrask_RimPower";

    void SetValuesFromMaterial(const Engine::ShaderValues& material);
    /// Both leave out the rim's power, which goes by the streak tier.
    void SetValuesToMaterial(Engine::ShaderValues& material) const;
    void Lerp(const ZoneGroundInstance& from, const ZoneGroundInstance& toZone, float percent);

    /// None when they match, or else the first difference.
    std::optional<std::string> IsEqualTo(Ref<ZoneGround> other) const;

    Color groundColor;
    Color groundRimColor;
    float groundRimPower = 0;
    float groundSmoothness = 0;
    float groundMetallic = 0;
};

/// The same as an asset.
class ZoneGround final : public PRDataAsset, public ZoneGroundInstance {
public:
    void Describe(Engine::Fields& fields) override;
};

} // namespace Vornhalt
