#pragma once

#include "framework/modules/ApplicationModule.h"

namespace Vornhalt::Modules::HUDModules {

/// What all players' HUDs need while a song is played.
class HUDModule final : public ApplicationModule {};

} // namespace Vornhalt::Modules::HUDModules
