#pragma once

namespace Vornhalt {

/// The kind of a thing on the track, and of its template. Charts store the values as a note's `color`.
enum class EntityType {
    None = -1,
    PickupLeft = 0,
    PickupRight = 1,
    PickupDown = 2,
    PickupUp = 3,
    PickupTurnLeft = 4,
    PickupTurnRight = 5,
    PickupAir = 10,
    PickupJump = 30,
    PickupStrum = 50,
    PickupStrumHold = 51,
    PickupStrumHoldFiller = 52,
    PickupStrumEnd = 53,
    Beatline = 61,
    Hole = 62,
    FieldLeft = 70,
    FieldMiddle = 71,
    FieldRight = 72,
    FieldFarRight = 73,
    StrumLeftTap = 80,
    StrumRightTap = 81,
    StrumLeftHold = 85,
    StrumRightHold = 86,
    EditorRemove = 100,
};

} // namespace Vornhalt
