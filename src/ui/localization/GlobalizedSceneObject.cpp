/*
 * Compares its language with the selected one a single time, at the start.
 */
#include "ui/localization/GlobalizedSceneObject.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt::Globalization {

ENGINE_REGISTER(GlobalizedSceneObject);

void GlobalizedSceneObject::Describe(Engine::Fields& fields) {
    fields("language", language);
}

void GlobalizedSceneObject::OnStart() {
    // The match is exact: a mask of two languages equals neither of them.
    Owner().SetActive(language == Globalizer::SelectedLanguage());
}

} // namespace Vornhalt::Globalization
