#pragma once

#include <filesystem>

namespace Vornhalt::Tovrask {

/// What kept a save from being written, where the player can put it right.
struct SaveObstacle {
    enum class Kind {
        /// A link at the save, or a folder, a device or a pipe.
        NotAPlainFile,
        /// The save or its folder belongs to another user, as after a start as another user.
        AnothersFile,
        /// The save or its folder is write-protected, or on storage that may only be read.
        WriteProtected,
    };
    Kind kind;
    std::filesystem::path file;

    bool operator==(const SaveObstacle&) const = default;
};

} // namespace Vornhalt::Tovrask
