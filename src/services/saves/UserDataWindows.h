#pragma once

#include "framework/Vocabulary.h"
#include "services/saves/SaveObstacle.h"

#include <filesystem>
#include <optional>

namespace Vornhalt::Tovrask {
class UserData;
}

/// Keeps the profile in a file of the data folder. Both operations finish inside the call and never throw.
namespace Vornhalt::Tovrask::UserDataWindows {

inline constexpr std::string_view saveFileName = "save.dat";

std::filesystem::path SaveDirectory();
std::filesystem::path SavePath();

/// Without a file the profile gets its defaults; with one that cannot be read it stays as it is, and the load
/// fails.
void Load(UserData& userData);

/// Where the file that the last load could not read is kept: its copy, or the file itself when no copy could
/// be made.
std::filesystem::path UnreadableFileKeptAt();

/// A failure leaves the old file whole. One that the last load could not take in is copied first, and not
/// overwritten unless that succeeds. A file longer than the new bytes keeps its bytes after them, unless it
/// is too large to be a save: that one is copied whole, and replaced by the new bytes alone.
void SaveGame(std::string_view bytes, const Callback<void(bool)>& onComplete);

/// What kept the last save from being written, when it is something that the player can put right.
std::optional<SaveObstacle> WhatStoppedTheLastSave();

} // namespace Vornhalt::Tovrask::UserDataWindows
