/*
 * Loads the project's settings from Project.xml into one shared object and checks them as a whole.
 * Constructing `LoadedSettings` does the reading, using the names that the `Describe` functions
 * list, and `Current` hands the result out as constant.
 */
#include "engine/content/ProjectSettings.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/scene/Layers.h"

namespace Engine {
namespace {

struct LoadedSettings : ProjectSettings {
    LoadedSettings() {
        const Element& root = Element::Load("Project.xml");
        // The record is passed on as a void pointer, so it must first be cast to the very type
        // that the FieldType describes.
        ContentReader().ReadRecord(static_cast<ProjectSettings*>(this), FieldType::Of<ProjectSettings>(),
                                   root);
        if (layers.size() > Layers::count)
            root.Fail("There are too many layers");
        // Two levels allow 0 and 1. An empty list of levels fails with any default.
        if (defaultQualityLevel < 0 || defaultQualityLevel >= std::ssize(qualityLevels))
            root.Fail("The default quality level is not one of those listed");
    }
};

} // namespace

void QualityLevel::Describe(Fields& fields) {
    fields("name", name);
    fields("bloomDivisor", bloomDivisor);
    fields("hasLensEffects", hasLensEffects);
    fields("hasAntialiasing", hasAntialiasing);
    fields("hasHdr", hasHdr);
}

const ProjectSettings& ProjectSettings::Current() {
    return Global<LoadedSettings>();
}

void ProjectSettings::Describe(Fields& fields) {
    fields("firstScene", firstScene);
    fields("layers", layers);
    fields("qualityLevels", qualityLevels);
    fields("defaultQualityLevel", defaultQualityLevel);
}

} // namespace Engine
