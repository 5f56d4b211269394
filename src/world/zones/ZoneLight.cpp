/*
 * Gives a zone's light colours their names in content, compares them one by one, and supplies the
 * cubemap that goes with them. Names and colours are paired by index alone, so the order of the
 * colour array binds the content format. A zone that comes without a cubemap gets one on demand.
 */
#include "world/zones/ZoneLight.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/texture/Cubemap.h"
#include "world/sky/TovraskFog.h"

namespace Vornhalt {
namespace {

// Must follow the order of `SkyColors`: two names swapped here would swap their colours in content
// without an error.
constexpr std::string_view colorNames[ZoneLight::Count] = {
    "skyLightUp",   "skyLightNorth", "skyLightEast",         "skyLightSouth",
    "skyLightWest", "skyLightDown",  "directionalLightMain", "directionalLightFill"};

std::string TextOf(Color color) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

} // namespace

ENGINE_REGISTER(ZoneLight);

void ZoneLight::Describe(Engine::Fields& fields) {
    for (int index = 0; index < Count; ++index)
        fields(colorNames[index], colors[index]);
    fields("cubemap", cubemap);
    fields("isCubemapRendered", isCubemapRendered);
}

Ref<Engine::Cubemap> ZoneLight::GetOrCreateCubemap() {
    if (!cubemap) {
        Engine::Log::Info("Create cubemap in memory ");
        // Kept in the field, so a later call returns this same cubemap and makes no second one.
        cubemap = Engine::Cubemap::Create(*this, TovraskFog::CubeSize);
    }
    if (const Ref<TovraskSky> sky = TovraskSky::Instance(); sky && !isCubemapRendered)
        sky->SetColors(colors);
    else
        Engine::Log::Warning("Could not Render Cubemap, no TovraskSky");
    return cubemap;
}

std::optional<std::string> ZoneLight::IsEqualTo(Ref<ZoneLight> other) const {
    if (!other)
        return "other is null";
    for (int index = 0; index < Count; ++index)
        if (colors[index] != other->colors[index])
            return fmt::format("Color {} differ {} other {}", index, TextOf(colors[index]),
                               TextOf(other->colors[index]));
    return std::nullopt;
}

} // namespace Vornhalt
