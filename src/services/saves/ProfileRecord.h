#pragma once

#include "services/profile/UserData.h"
#include "services/saves/stream/ObjectGraph.h"

/// Between the profile and the objects that the save file's stream holds (docs/saves.md).
namespace Vornhalt::Saves {

inline constexpr std::string_view gameLibrary = "Tovrask";

namespace ClassNames {
inline constexpr char userData[] = "Vornhalt.Tovrask.UserData";
inline constexpr char settings[] = "Vornhalt.Tovrask.GlobalSettings";
inline constexpr char levelScores[] = "LevelScores";
inline constexpr char world[] = "Vornhalt.Modules.ProgressionModules.WorldProgression";
} // namespace ClassNames

ObjectGraph WriteProfile(const Tovrask::UserData& profile);

/// Null when the root is something other than a profile. Throws a `StreamError` when the scores, worlds or
/// settings are not of today's shape; the members after those may be missing.
std::shared_ptr<Tovrask::UserData> ReadProfile(const ObjectGraph& graph);

} // namespace Vornhalt::Saves
