#pragma once

#include "engine/core/Ref.h"
#include "gameplay/chart/Difficulty.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Vornhalt::Tovrask {
class LevelDefinition;
}

namespace Playtest {

/// The levels that song selection offers, in the order of their files.
std::vector<Engine::Ref<Vornhalt::Tovrask::LevelDefinition>> OfferedLevels();
/// Unset when no offered level has that id.
Engine::Ref<Vornhalt::Tovrask::LevelDefinition> FindLevel(const std::string& levelId);
/// Why no offered level has that id, with the ids that there are.
std::string NoSuchLevel(const std::string& levelId);
bool HasHardChart(const Vornhalt::Tovrask::LevelDefinition& level);
/// Of those levels, the one whose Hard chart has the most notes a second; empty when none has one.
std::string DensestHardChart(std::span<const Engine::Ref<Vornhalt::Tovrask::LevelDefinition>> levels);
/// The notes of a difficulty that are judged: the chart's own count.
int NoteCount(const Vornhalt::Tovrask::LevelDefinition& level, Vornhalt::Difficulty difficulty);
/// The file that the song's sound is read from; empty when it cannot be found.
std::filesystem::path AudioFile(const Vornhalt::Tovrask::LevelDefinition& level);

} // namespace Playtest
