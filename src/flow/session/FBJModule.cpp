/*
 * Registers a module that adds a level and a loading texture to the fields its base describes.
 */
#include "flow/session/FBJModule.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Texture.h"

namespace Vornhalt::Modules::FBJModules {

ENGINE_REGISTER(FBJModule);

void FBJModule::Describe(Engine::Fields& fields) {
    ApplicationModule::Describe(fields);
    fields("FBJLevel", FBJLevel);
    fields("loadingTexture", loadingTexture);
}

} // namespace Vornhalt::Modules::FBJModules
