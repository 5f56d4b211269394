#pragma once

namespace Vornhalt {

/// The tags of the pickup sounds. `Default` chooses none.
enum class Sfx {
    Default,
    BassSynth,
    Pickup,
    Cork,
    LastStar,
    PickupVelatide,
    PickupCorrowind,
    PickupMistrahl,
    PickupOberlune,
    StrumVelatide,
    StrumCorrowind,
    StrumMistrahl,
    StrumOberlune,
    TurnVelatide,
    TurnCorrowind,
    TurnMistrahl,
    TurnOberlune,
};

} // namespace Vornhalt
