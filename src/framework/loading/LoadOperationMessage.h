#pragma once

namespace Vornhalt::Applications {

/// Yielded by a preload routine before it waits for anything that takes frames: the loading state then takes
/// over the change of state.
enum class LoadOperationMessage { DO_PRELOAD_STATE };

} // namespace Vornhalt::Applications
