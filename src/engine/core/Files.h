#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

// Each of these throws a `std::system_error` that names the file when it fails.

/// The file's bytes.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file through a temporary one beside it, so that a failure or a crash at any moment leaves
/// either the old or the new bytes whole. The temporary file is new and of a name of its own, so that other
/// writers of the same file, in this program or another, cannot write into it. The folder must exist. It
/// refuses a link in the file's place, rather than replace the link or write where it leads.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Copies a file that could not be understood to "<name>.unreadable", numbered when that name is taken, so
/// that it can be overwritten without loss. A copy of the same bytes is made once. Gives the copy's path.
std::filesystem::path KeepUnreadableCopy(const std::filesystem::path& file);

/// Removes from the folder the temporary files that writes of these files, or of their unreadable copies,
/// left when they were cut off by a crash; nothing else. Only while no one else writes there. Never fails:
/// what cannot be removed is left for the next time.
void RemoveLeftTemporaries(const std::filesystem::path& folder,
                           std::span<const std::string_view> files) noexcept;

/// Holds the lock of a file for as long as it lives, against every other holder, in this program or another.
/// The system lets it go however the program ends, also when it is killed.
class FileLock {
public:
    class HeldElsewhere : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };
    /// No one can hold the lock here: the file system cannot lock, or the file is missing and its folder
    /// cannot be written.
    class Unavailable : public std::system_error {
    public:
        using system_error::system_error;
    };
    /// Something is in the way that the user can put right, and the message says how: a link, a folder or
    /// a pipe in the file's place, a file that they may not read.
    class Blocked : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    /// Creates the file when it is missing, and opens it for reading alone where it cannot be written, for
    /// locking needs no more. Throws one of the classes above, or a `std::system_error` for any other
    /// failure.
    explicit FileLock(const std::filesystem::path& lockFile);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int descriptor = -1;
};

} // namespace Engine
