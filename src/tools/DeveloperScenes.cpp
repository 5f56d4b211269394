/*
 * Registers the developer scenes during static initialization, each with a key, a description and
 * a scene name.
 */
#include "framework/application/DeveloperStates.h"

namespace Vornhalt {
namespace {

using Applications::DeveloperStates::AddScene;

// The constant exists to make the calls run. They run in order, and one that returns false keeps
// those after it from being made.
const bool areListed =
    AddScene("timers", "Logs when the delayed actions fire", "TestTimers") &&
    AddScene("scrolling", "Thirty rows that scroll to follow the selection", "TestScrollable") &&
    AddScene("overlaps", "A ball that swings through a box, which shows the overlap", "TestOverlap") &&
    AddScene("midi-effects", "Lamps that pulse with First Light's kick, snare and bass", "TestMidiEffects") &&
    AddScene("chunk-ride", "A marker that rides a chunk's spline, round and round", "TestChunkRide") &&
    AddScene("editor", "Iron Bloom's Hard chart beside its waveform, as the song plays", "Editor");

} // namespace
} // namespace Vornhalt
