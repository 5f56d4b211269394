/*
 * Names the stored fields of a single video and of the list for one language, which holds an intro
 * and the further videos.
 */
#include "audio/cutscene/FMVDefinition.h"

#include "engine/content/Fields.h"
#include "engine/content/TextAsset.h"
#include "ui/localization/Globalizer.h"

namespace Vornhalt {

ENGINE_REGISTER(FMVDefinition);

void FMVAsset::Describe(Engine::Fields& fields) {
    fields("name", name);
    fields("subtitles", subtitles);
}

void FMVDefinition::Describe(Engine::Fields& fields) {
    PRDataAsset::Describe(fields);
    fields("Language", Language);
    fields("intro", intro);
    fields("fmv", fmv);
}

} // namespace Vornhalt
