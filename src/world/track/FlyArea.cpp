/*
 * Orders and blends corridor keyframes by their distance along the path.
 */
#include "world/track/FlyArea.h"

#include "engine/content/Fields.h"

namespace Vornhalt {

int FlyArea::SortByZ(const FlyArea& a, const FlyArea& b) {
    // Comparisons with not-a-number are all false, which would make it equal to everything and
    // break the sort's order.
    if (std::isnan(a.z) || std::isnan(b.z))
        return std::isnan(b.z) - std::isnan(a.z);
    return (a.z > b.z) - (a.z < b.z);
}

FlyArea FlyArea::InverseLerp(const FlyArea& a, const FlyArea& b, float z) {
    FlyArea area = Lerp(a, b, Engine::InverseLerp(a.z, b.z, z));
    // `Lerp` leaves `z` at 0, so it is set afterwards. Between keyframes at 10 and 20, 15 blends
    // by 0.5.
    area.z = z;
    return area;
}

FlyArea FlyArea::Lerp(const FlyArea& a, const FlyArea& b, float t) {
    return {0, Engine::Lerp(a.circleY, b.circleY, t), Engine::Lerp(a.circleRadius, b.circleRadius, t),
            Engine::Lerp(a.groundY, b.groundY, t), Engine::Lerp(a.pickup, b.pickup, t)};
}

void FlyArea::Describe(Engine::Fields& fields) {
    fields("z", z);
    fields("circleY", circleY);
    fields("circleRadius", circleRadius);
    fields("groundY", groundY);
    fields("pickup", pickup);
}

} // namespace Vornhalt
