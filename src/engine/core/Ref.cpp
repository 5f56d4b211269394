#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

namespace Engine {

void NullReference::Throw(const std::type_info& type, bool wasSet) {
    throw NullReference((wasSet ? "Used a destroyed " : "Used an unset reference to ") + SimpleName(type));
}

} // namespace Engine
