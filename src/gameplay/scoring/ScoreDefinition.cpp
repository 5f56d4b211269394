/*
 * Registers the score asset and lists its point values under names that are separate strings from
 * the members.
 */
#include "gameplay/scoring/ScoreDefinition.h"

#include "engine/content/Fields.h"
#include "engine/content/TypeInfo.h"

namespace Vornhalt {

ENGINE_REGISTER(ScoreDefinition);

void ScoreDefinition::Describe(Engine::Fields& fields) {
    fields("PointImperfect", PointImperfect);
    fields("PointPerfect", PointPerfect);
    fields("StrumHoldPer8th", StrumHoldPer8th);
}

} // namespace Vornhalt
