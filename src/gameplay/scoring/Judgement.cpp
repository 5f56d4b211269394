/*
 * Formats one judgement as a line of text, with the verdict in capitals and the error turned from
 * seconds into milliseconds.
 */
#include "gameplay/scoring/Judgement.h"

#include "engine/core/Enum.h"

#include <fmt/format.h>

namespace Vornhalt {
namespace {

std::string_view Shown(Verdict verdict) {
    switch (verdict) {
    case Verdict::Perfect:
        return "PERFECT";
    case Verdict::Great:
        return "GREAT";
    case Verdict::Good:
        return "GOOD";
    case Verdict::Ok:
        return "OK";
    case Verdict::Miss:
        // Leaves the switch, so a value outside the enum also reads MISS.
        break;
    }
    return "MISS";
}

} // namespace

std::string Judgement::Line() const {
    return fmt::format("{:.6f} {} {} {} {:.3f}", noteTime, Engine::EnumName(type), lane, Shown(verdict),
                       error * 1000);
}

} // namespace Vornhalt
