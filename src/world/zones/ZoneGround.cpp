/*
 * Carries a ground's look between zones and the shader: values are read from a material, mixed
 * between two looks and written back to a material. The ids below serve both reading and writing,
 * so a renamed shader property has to change in one place only.
 */
#include "world/zones/ZoneGround.h"

#include "engine/content/Fields.h"

namespace Vornhalt {
namespace {

constexpr Engine::PropertyId colorId = "_Tovrask_MainColor";
constexpr Engine::PropertyId rimColorId = "_Tovrask_RimColor";
constexpr Engine::PropertyId smoothnessId = "_Tovrask_Smoothness";
constexpr Engine::PropertyId metallicId = "_Tovrask_Metallic";

} // namespace

ENGINE_REGISTER(ZoneGround);

void ZoneGroundInstance::SetValuesFromMaterial(const Engine::ShaderValues& material) {
    groundColor = material.GetColor(colorId);
    groundRimColor = material.GetColor(rimColorId);
    groundRimPower = material.GetFloat(rimPowerId);
    groundSmoothness = material.GetFloat(smoothnessId);
    groundMetallic = material.GetFloat(metallicId);
}

void ZoneGroundInstance::SetValuesToMaterial(Engine::ShaderValues& material) const {
    material.SetColor(colorId, groundColor);
    material.SetColor(rimColorId, groundRimColor);
    material.SetFloat(smoothnessId, groundSmoothness);
    material.SetFloat(metallicId, groundMetallic);
}

// Each field depends only on the same field of the two inputs, so `from` may be this object
// itself. Repeated calls then start from the last mix: 0 to 1 at 0.5 gives 0.5, then 0.75.
void ZoneGroundInstance::Lerp(const ZoneGroundInstance& from, const ZoneGroundInstance& toZone,
                              float percent) {
    groundColor = Engine::Lerp(from.groundColor, toZone.groundColor, percent);
    groundRimColor = Engine::Lerp(from.groundRimColor, toZone.groundRimColor, percent);
    groundSmoothness = Engine::Lerp(from.groundSmoothness, toZone.groundSmoothness, percent);
    groundMetallic = Engine::Lerp(from.groundMetallic, toZone.groundMetallic, percent);
}

// Gives the name of the first field that differs, or nothing when all match. If color and
// smoothness both differ, the answer is `groundColor`.
std::optional<std::string> ZoneGroundInstance::IsEqualTo(Ref<ZoneGround> other) const {
    // Has to come first, since the table below reads every compared field of `other` at once.
    if (!other)
        return "other is null";
    const std::pair<const char*, bool> matches[] = {
        {"groundColor", groundColor == other->groundColor},
        {"groundRimColor", groundRimColor == other->groundRimColor},
        {"groundRimPower", groundRimPower == other->groundRimPower},
        {"groundSmoothness", groundSmoothness == other->groundSmoothness},
        {"groundMetallic", groundMetallic == other->groundMetallic}};
    for (const auto& [name, isSame] : matches)
        if (!isSame)
            return name;
    return std::nullopt;
}

void ZoneGround::Describe(Engine::Fields& fields) {
    fields("groundColor", groundColor);
    fields("groundRimColor", groundRimColor);
    fields("groundRimPower", groundRimPower);
    fields("groundSmoothness", groundSmoothness);
    fields("groundMetallic", groundMetallic);
}

} // namespace Vornhalt
