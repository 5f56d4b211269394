#pragma once

namespace Vornhalt {

struct CommandLine;

/// Fills in the hooks through which lower layers reach higher ones. Once for each runtime, before its first
/// scene.
void WireLayers();
/// Starts where a developer asked to instead of at the splash: in a level's song or in a listed state. After
/// `WireLayers`; throws when there is no such level.
void WireDeveloperStart(const CommandLine& line);

} // namespace Vornhalt
