/*
 * Names the corridor fields of a spline handle for loading, and blends the corridor between two
 * distances.
 */
#include "world/track/ImprovedLevelFlyArea.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Level {

void ImprovedLevelFlyArea::Describe(Engine::Fields& fields) {
    fields("AreaRadius", AreaRadius);
    fields("MinimumYOffset", MinimumYOffset);
    fields("OriginOffset", OriginOffset);
    fields("SplineHandleOffset", SplineHandleOffset);
}

// The values are listed in the order in which the struct declares them; reordering its fields
// would silently swap the floats here.
ImprovedLevelFlyAreaData ImprovedLevelFlyAreaData::Lerp(const ImprovedLevelFlyAreaData& a,
                                                        const ImprovedLevelFlyAreaData& b, float t) {
    return {Engine::Lerp(a.circleY, b.circleY, t), Engine::Lerp(a.AreaRadius, b.AreaRadius, t),
            Engine::Lerp(a.MinimumYOffset, b.MinimumYOffset, t),
            Engine::Lerp(a.OriginOffset, b.OriginOffset, t)};
}

} // namespace Vornhalt::Level
