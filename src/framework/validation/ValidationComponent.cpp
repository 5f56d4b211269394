/*
 * Lists the validated components of its owner, looked up anew on each call.
 */
#include "framework/validation/ValidationComponent.h"

namespace Vornhalt::ProgrammableValidation {

ENGINE_REGISTER(ValidationComponent);

std::vector<Ref<PVBehaviour>> ValidationComponent::Targets() const {
    return Owner().GetComponents<PVBehaviour>();
}

} // namespace Vornhalt::ProgrammableValidation
