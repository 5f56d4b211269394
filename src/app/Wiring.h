#pragma once

namespace Vornhalt {

/// Fills in the hooks through which lower layers reach higher ones. Once for each runtime, before its first
/// scene.
void WireLayers();

} // namespace Vornhalt
