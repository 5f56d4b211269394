/*
 * Gives access to the facts about the current build and lets objects depend on them. The build
 * data is loaded on first use and then kept in a global slot, from which `OnlyEnabledInDemo` reads
 * it too.
 */
#include "framework/modules/BuildData.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(BuildData);
ENGINE_REGISTER(OnlyEnabledInDemo);
ENGINE_REGISTER(BrandingModule);
ENGINE_REGISTER(PrellionBrandModule);

Ref<BuildData> BuildData::Instance() {
    auto& instance = Engine::Global<Ref<BuildData>>();
    // A load that found nothing leaves the slot unset, so the next call tries again.
    if (!instance)
        instance = Engine::Resources::Load<BuildData>("BuildData");
    return instance;
}

void BuildData::Describe(Engine::Fields& fields) {
    fields("bundleVersion", bundleVersion);
    fields("buildDate", buildDate);
    fields("brandType", brandType);
    fields("isReleaseBuild", isReleaseBuild);
    fields("isDemoBuild", isDemoBuild);
    fields("AgeRestriction", AgeRestriction);
}

void OnlyEnabledInDemo::OnEnable() {
    if (!BuildData::Instance()->isDemoBuild)
        Owner().SetActive(false);
}

void PrellionBrandModule::Describe(Engine::Fields& fields) {
    fields("isReleaseBuild", isReleaseBuild);
    fields("isDemoBuild", isDemoBuild);
}

} // namespace Vornhalt
