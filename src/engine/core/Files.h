#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

// Each of these throws a `std::system_error` that names the file when it fails.

/// Found where a plain file was to be read, copied or written: a link where one is to be copied or written, a
/// folder, a device or a pipe anywhere. Reading a device or a pipe could take all memory or never end.
class NotAPlainFile : public std::system_error {
public:
    NotAPlainFile(std::filesystem::path file, std::string what)
        : system_error(std::make_error_code(std::errc::operation_not_permitted)),
          file(std::move(file)),
          message(std::move(what)) {}

    /// Says what to do, without the error's own words.
    const char* what() const noexcept override { return message.c_str(); }
    /// Where it was found.
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    std::string message;
};

/// The user may not write where a file is to be written: it, or its folder, is write-protected, belongs to
/// another user or stands on storage that may only be read.
class NotPermitted : public std::system_error {
public:
    NotPermitted(std::filesystem::path file, int error, bool isOthers)
        : system_error(error, std::generic_category(), "Cannot write " + file.string()),
          file(std::move(file)),
          isOthers(isOthers) {}

    /// The file or the folder that may not be written.
    const std::filesystem::path& File() const { return file; }
    /// It belongs to another user, who alone may change that.
    bool IsOthers() const { return isOthers; }

private:
    std::filesystem::path file;
    bool isOthers;
};

/// The most that is read of a file that the game keeps for the player in the data folder, in bytes: far above
/// any real one (a save is under 200 KB), so that a damaged or planted file cannot take all memory.
inline constexpr std::uintmax_t largestDataFile = 16 << 20;

/// The bytes of a plain file, through a link. A larger file than `largest` fails with
/// `std::errc::file_too_large`, anything but a plain file with `NotAPlainFile`.
std::string ReadFile(const std::filesystem::path& file,
                     std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

/// What becomes of the file that a write replaces.
enum class Replaced {
    Dropped,
    /// It could not be understood, and is kept as `SetUnreadableAside` keeps it, once the new bytes are
    /// written and just before they take its place.
    KeptAside,
};

/// Replaces the file through a temporary one beside it, so that a failure or a crash at any moment leaves
/// either the old or the new bytes whole. The temporary file is new and of a name of its own, so that other
/// writers of the same file, in this program or another, cannot write into it. The folder must exist. It
/// refuses a link or anything else but a plain file in the file's place with `NotAPlainFile`, rather than
/// replace the link or write where it leads, and a file or a folder that the user may not write with
/// `NotPermitted`. The new file may be read by whoever could read the old one, and by all where there was
/// none; an old one of another user's lends no more than that.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         Replaced old = Replaced::Dropped);

/// Copies a plain file that could not be understood to "<name>.unreadable", numbered when that name is taken,
/// so that it can be overwritten without loss. A copy of the same bytes is made once, and none is readable by
/// more than the file is, nor, of another user's file, by more than a new file. A link is not copied: what it
/// leads to is not the file's to give away, and nothing is written over it. A file larger than `largest` is
/// not copied either, for it may hold far less than it measures, and fails with `std::errc::file_too_large`.
/// Copies without holding the file in memory. Gives the copy's path.
std::filesystem::path KeepUnreadableCopy(const std::filesystem::path& file,
                                         std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

/// Moves a plain file that could not be understood out of the way to "<name>.unreadable", numbered when that
/// name is taken, unless a copy of the same bytes is kept there already: nothing is written, so that any
/// size is kept whole at no cost, and no other file is replaced. Refuses what `KeepUnreadableCopy` refuses
/// but the size. Gives where it is kept.
std::filesystem::path SetUnreadableAside(const std::filesystem::path& file);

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
    /// cannot be written or has no room for it.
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
