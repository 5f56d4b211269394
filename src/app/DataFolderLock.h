#pragma once

#include "engine/core/Files.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Vornhalt {

/// Holds the data folder for one game while it lives: two games on one folder would each save over the
/// other's progress, so a second is refused. Once the folder is held, the temporary files that a crash left
/// there go.
class DataFolderLock {
public:
    /// The file that is held, in the data folder.
    static constexpr std::string_view fileName = "running.lock";

    /// Throws, with what the player can do about it, when another game holds the folder or something in the
    /// way of the lock can be mended. Where the folder cannot be locked at all (its file system cannot lock,
    /// or it cannot be made or written, so that nothing is saved there either) it goes on without the lock.
    explicit DataFolderLock(const std::filesystem::path& folder);

    bool IsHeld() const { return lock.has_value(); }
    /// Why the folder is not held, for the terminal; empty when it is.
    const std::string& Unheld() const { return unheld; }

private:
    std::optional<Engine::FileLock> lock;
    std::string unheld;
};

} // namespace Vornhalt
