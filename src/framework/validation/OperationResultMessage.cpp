/*
 * Words the outcome of a field check and prints an outcome as a single text.
 */
#include "framework/validation/OperationResultMessage.h"

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

namespace Vornhalt::InCommon {

OperationResultMessage OperationResultMessage::ForField(std::string_view fieldName,
                                                        const std::type_info& type, bool isSet,
                                                        Ref<Engine::Tracked> source) {
    // The same flag picks the text and becomes `success`, so an unset field "icon" gives a failure
    // that starts with "field icon" and ends with "is null".
    const char* pattern = isSet ? "field {0} ({1})" : "field {0} ({1}) is null";
    return {Engine::Format(pattern, fieldName, Engine::SimpleName(type)), isSet, source};
}

std::string OperationResultMessage::ToString() const {
    return Engine::Format("[ OperationResult success: {0} m: {1} ]", success, message);
}

} // namespace Vornhalt::InCommon
