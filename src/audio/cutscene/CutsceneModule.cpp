/*
 * Registers the cutscene module and adds its skip template to the fields that the base module
 * describes.
 */
#include "audio/cutscene/CutsceneModule.h"

#include "audio/cutscene/CutsceneRoot.h"
#include "engine/content/Fields.h"
#include "ui/indicators/UISkipIndicator.h"

namespace Vornhalt::Modules::CutsceneModules {

ENGINE_REGISTER(CutsceneModule);

void CutsceneModule::Describe(Engine::Fields& fields) {
    ApplicationModule::Describe(fields);
    fields("SkipTemplate", SkipTemplate);
}

} // namespace Vornhalt::Modules::CutsceneModules
