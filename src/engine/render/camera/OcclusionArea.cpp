/*
 * Lists a box's centre and size as named fields, and adds its object's position to place it in the
 * world.
 */
#include "engine/render/camera/OcclusionArea.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(OcclusionArea);

void OcclusionArea::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

Bounds OcclusionArea::WorldBounds() const {
    return {Transform().Position() + center, size};
}

} // namespace Engine
