/*
 * Names the fields of a zone's look and of a palette for content, and finds the first place where
 * two of them differ. The comparison of a look goes down into its lights and ground and puts the
 * part's name before what that part reports, so the text reads as a path to the difference.
 */
#include "world/zones/ZoneSetting.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace Vornhalt {
namespace {

constexpr const char* assetColorNames[] = {"assetA0", "assetA1", "assetA2", "assetB0", "assetB1", "assetC0"};

// Two null parts match. A null `own` against a set `other` gives "is null", which becomes "lights
// is null" in the caller; the reverse gives "lights other is null".
template <class Part>
std::optional<std::string> Difference(Ref<Part> own, Ref<Part> other) {
    if (own)
        return own->IsEqualTo(other);
    return other ? std::optional<std::string>("is null") : std::nullopt;
}

} // namespace

ENGINE_REGISTER(ZoneSetting);
ENGINE_REGISTER(ZoneAssets);

void ZoneSetting::Describe(Engine::Fields& fields) {
    fields("zoneId", zoneId);
    fields("lights", lights);
    fields("ground", ground);
    fields("fog", fog);
}

bool ZoneSetting::Validate() const {
    if (lights && ground)
        return true;
    // With both missing, only "No light" is logged.
    Engine::Log::Warning(lights ? "No ground" : "No light");
    return false;
}

std::optional<std::string> ZoneSetting::IsEqualTo(Ref<ZoneSetting> other) const {
    if (!other)
        return "other is null";
    if (zoneId != other->zoneId)
        return "zoneId";
    if (const auto difference = Difference(lights, other->lights))
        return "lights " + *difference;
    if (const auto difference = Difference(ground, other->ground))
        return "ground " + *difference;
    return std::nullopt;
}

void ZoneAssets::Describe(Engine::Fields& fields) {
    for (std::size_t index = 0; index < colors.size(); ++index)
        fields(assetColorNames[index], colors[index]);
}

std::optional<std::string> ZoneAssets::IsEqualTo(Ref<ZoneAssets> other) const {
    if (!other)
        return "other is null";
    for (std::size_t index = 0; index < colors.size(); ++index)
        if (colors[index] != other->colors[index])
            return assetColorNames[index];
    return std::nullopt;
}

} // namespace Vornhalt
