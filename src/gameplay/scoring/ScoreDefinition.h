#pragma once

#include "framework/validation/PRDataAsset.h"

namespace Vornhalt {

/// What notes are worth, before the multiplier.
class ScoreDefinition final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    int PointImperfect = 8;
    int PointPerfect = 12;
    /// For each eighth note, which is half a beat, that a note is held.
    int StrumHoldPer8th = 8;
};

} // namespace Vornhalt
