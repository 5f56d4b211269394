/*
 * Reads a clip's fields straight into the motion it holds.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {

ENGINE_REGISTER(AnimationClip);

void AnimationClip::Describe(Fields& fields) {
    motion.Describe(fields);
}

} // namespace Engine
