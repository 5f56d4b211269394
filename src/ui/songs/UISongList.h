#pragma once

#include "ui/widgets/list/UIList.h"

namespace Vornhalt {

/// The list of the song view. Its rows carry a `SongMenuItem`.
class UISongList final : public UIList {};

} // namespace Vornhalt
