#pragma once

#include "engine/content/Asset.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// What kind of build this is.
class BuildData final : public Engine::Asset {
public:
    /// The resource "BuildData"; unset when there is none.
    static Ref<BuildData> Instance();

    void Describe(Engine::Fields& fields) override;

    std::string bundleVersion;
    std::string buildDate;
    std::string brandType;
    bool isReleaseBuild = false;
    bool isDemoBuild = false;
    int AgeRestriction = 0;
};

/// Deactivates its object whenever it is enabled, unless this is a demo build.
class OnlyEnabledInDemo final : public Engine::Component {
    void OnEnable() override;
};

/// Where a publisher's build would apply its brand.
class BrandingModule : public Engine::Asset {
public:
    virtual void ApplyBrand() {}
};

class PrellionBrandModule final : public BrandingModule {
public:
    void Describe(Engine::Fields& fields) override;

    bool isReleaseBuild = false;
    bool isDemoBuild = false;
};

} // namespace Vornhalt
