#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Vornhalt::ProgrammableValidation {

/// Marks an object whose validated components an author wants to look at.
class ValidationComponent final : public Engine::Component {
public:
    std::vector<Ref<PVBehaviour>> Targets() const;
};

} // namespace Vornhalt::ProgrammableValidation
