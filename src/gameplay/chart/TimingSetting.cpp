/*
 * Names the difficulty and its four windows as content fields; `FailWindow` is a constant and not
 * among them.
 */
#include "gameplay/chart/TimingSetting.h"

#include "engine/content/Fields.h"

namespace Vornhalt {

void TimingSetting::Describe(Engine::Fields& fields) {
    fields("Difficulty", Difficulty);
    fields("PerfectWindow", PerfectWindow);
    fields("GreatWindow", GreatWindow);
    fields("GoodWindow", GoodWindow);
    fields("OkWindow", OkWindow);
}

} // namespace Vornhalt
