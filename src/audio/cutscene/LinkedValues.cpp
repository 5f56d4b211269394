/*
 * Registers the two shared value components and describes the one field that each has.
 */
#include "audio/cutscene/LinkedValues.h"

namespace Vornhalt {

ENGINE_REGISTER(DataFloat);
ENGINE_REGISTER(DataCurve);

void DataFloat::Describe(Engine::Fields& fields) {
    fields("value", value);
}

void DataCurve::Describe(Engine::Fields& fields) {
    fields("value", value);
}

} // namespace Vornhalt
