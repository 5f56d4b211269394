#include "gameplay/chart/ModeInTime.h"

#include "engine/content/Fields.h"

namespace Vornhalt {

std::string ModeSet::Name() const {
    return Engine::EnumName(modeType);
}

void ModeSet::Describe(Engine::Fields& fields) {
    fields("modeType", modeType);
}

std::shared_ptr<ModeInTime> ModeInTime::Copy() const {
    return std::make_shared<ModeInTime>(ModeInTime{.mode = mode, .startTime = startTime});
}

std::optional<std::string> ModeInTime::IsEqual(const ModeInTime* a, const ModeInTime* b) {
    if (a == b)
        return std::nullopt;
    if (!a || !b)
        return "One part is null the other is not";
    if (a->StartAtTime() != b->StartAtTime())
        return "startTime";
    if (a->mode.modeType != b->mode.modeType)
        return "mode.modeType";
    return std::nullopt;
}

void ModeInTime::Describe(Engine::Fields& fields) {
    fields("mode", mode);
    fields("startTime", startTime);
}

} // namespace Vornhalt
