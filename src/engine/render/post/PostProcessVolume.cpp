/*
 * Reads a list of effects from content and, once loaded, swaps each entry in place for an instance
 * that the volume owns.
 */
#include "engine/render/post/PostProcessVolume.h"

#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"

namespace Engine {

ENGINE_REGISTER(PostProcessVolume);

void PostProcessVolume::Describe(Fields& fields) {
    fields("effects", effects);
}

void PostProcessVolume::OnLoaded() {
    for (Ref<PostEffect>& effect : effects) {
        effect = Instantiate(effect);
        Own(*effect);
    }
}

} // namespace Engine
