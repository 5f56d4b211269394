#include "playtest/Commands.h"
#include "playtest/Game.h"

namespace Playtest::Commands {

Report Tour(Game& game, const TourRequest& /*request*/) {
    game.Fail("The tour is not built yet");
    return {};
}

} // namespace Playtest::Commands
