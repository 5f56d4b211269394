/*
 * Smooths the picture in one full-screen shader pass, and counts as having an effect only where
 * the current quality level has antialiasing.
 */
#include "engine/render/post/Antialiasing.h"

#include "engine/render/draw/Graphics.h"
#include "engine/render/texture/RenderTexture.h"

namespace Engine {

ENGINE_REGISTER(Antialiasing);

bool Antialiasing::HasEffect() const {
    return Quality::Current().hasAntialiasing;
}

void Antialiasing::Render(const FilterContext& context) {
    Graphics::Blit(&context.source, context.destination, OwnMaterial(*this, "shaders/post/Antialiasing"));
}

} // namespace Engine
