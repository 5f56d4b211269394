#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* verb, const fs::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(),
                            std::string("Cannot ") + verb + " " + file.string());
}

/// A temporary file is named for the file that it replaces, the process that writes it and a count, so that
/// two writers never share one: "save.dat.new.1234.7".
constexpr std::string_view temporaryMark = ".new.";
constexpr int temporaryTries = 100;
constexpr std::string_view unreadableMark = ".unreadable";
/// For a file that had none to pass on.
constexpr mode_t readableByAll = 0644;
constexpr mode_t permissionBits = 0777;

/// Whether a link in a file's place is followed: only where the file is to be read.
enum class Links { Followed, Refused };

/// A link where a file is to be written or copied could send the bytes anywhere, or give away what it leads
/// to.
NotAPlainFile LinkInTheWay(const fs::path& file, const std::string& refusal) {
    return NotAPlainFile(file, refusal + ": put the file itself in its place, or remove the link");
}

NotAPlainFile LinkInTheWayOfACopy(const fs::path& file) {
    return LinkInTheWay(file, "Will not copy what the link " + file.string() + " leads to");
}

NotAPlainFile NotPlain(const fs::path& file) {
    return NotAPlainFile(file, file.string() + " is not a plain file: put the file itself in its place");
}

/// Refused for want of permission, to the file or the folder where it was to be written.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

[[noreturn]] void Refuse(const fs::path& where, int error) {
    struct stat status;
    const bool isOthers = ::lstat(where.c_str(), &status) == 0 && status.st_uid != ::geteuid();
    throw NotPermitted(where, error, isOthers);
}

fs::path FolderOf(const fs::path& file) {
    return fs::absolute(file).parent_path();
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char each) { return std::isdigit(each); });
}

/// "save.dat.new.1234.7", or the same of one of its unreadable copies: "save.dat.unreadable.2.new.1234.7".
bool IsTemporaryOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file))
        return false;
    name.remove_prefix(file.size());
    const std::size_t mark = name.rfind(temporaryMark);
    if (mark == name.npos)
        return false;
    const std::string_view counts = name.substr(mark + temporaryMark.size());
    const std::size_t dot = counts.find('.');
    if (dot == counts.npos || !IsDigits(counts.substr(0, dot)) || !IsDigits(counts.substr(dot + 1)))
        return false;
    std::string_view copy = name.substr(0, mark);
    if (copy.empty())
        return true;
    if (!copy.starts_with(unreadableMark))
        return false;
    copy.remove_prefix(unreadableMark.size());
    return copy.empty() || (copy.front() == '.' && IsDigits(copy.substr(1)));
}

class OpenFile {
public:
    /// A plain file for reading, through a link unless links are refused. A pipe or a device is refused
    /// before it is read from, or waited for.
    static OpenFile ForReading(const fs::path& file, Links links = Links::Followed) {
        const int noLink = links == Links::Refused ? O_NOFOLLOW : 0;
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noLink);
        if (descriptor < 0 && errno == ELOOP && noLink)
            throw LinkInTheWayOfACopy(file);
        if (descriptor < 0)
            Fail("open", file);
        OpenFile opened(file, descriptor);
        if (!S_ISREG(opened.Status().st_mode))
            throw NotPlain(file);
        return opened;
    }
    /// Creates a file of a new name beside `file`, which no one else can have open: none is opened that is
    /// there already, be it a file or a link.
    static OpenFile CreateTemporary(const fs::path& file, mode_t permissions) {
        static std::atomic<unsigned> count = 0;
        const std::string prefix =
            file.string() + std::string(temporaryMark) + std::to_string(::getpid()) + ".";
        for (int tries = 1;; ++tries) {
            fs::path temporary = prefix + std::to_string(count++);
            const int descriptor =
                ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
            if (descriptor >= 0)
                return OpenFile(std::move(temporary), descriptor);
            if (IsRefusal(errno))
                Refuse(FolderOf(file), errno);
            if (errno != EEXIST || tries == temporaryTries)
                Fail("open", temporary);
        }
    }
    OpenFile(OpenFile&& moved) noexcept
        : path(std::move(moved.path)), descriptor(std::exchange(moved.descriptor, -1)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    const fs::path& Path() const { return path; }

    struct stat Status() const {
        struct stat status;
        if (::fstat(descriptor, &status) != 0)
            Fail("read", path);
        return status;
    }

    /// Fills the block from the position on; gives how much was read, less only at the end of the file.
    std::size_t ReadAt(std::span<char> block, off_t position) const {
        std::size_t filled = 0;
        while (filled < block.size()) {
            const ssize_t count = ::pread(descriptor, block.data() + filled, block.size() - filled,
                                          position + static_cast<off_t>(filled));
            if (count == 0)
                break;
            if (count > 0)
                filled += count;
            else if (errno != EINTR)
                Fail("read", path);
        }
        return filled;
    }

    /// Fails when there is more than `largest`, also where the file grows while it is read.
    std::string ReadAll(std::uintmax_t largest) const {
        const auto tooLarge = [&] {
            throw std::system_error(std::make_error_code(std::errc::file_too_large),
                                    path.string() + " is larger than " + std::to_string(largest) + " bytes");
        };
        if (static_cast<std::uintmax_t>(Status().st_size) > largest)
            tooLarge();
        std::string bytes;
        std::array<char, 1 << 16> block;
        while (const std::size_t count = ReadAt(block, static_cast<off_t>(bytes.size()))) {
            if (bytes.size() + count > largest)
                tooLarge();
            bytes.append(block.data(), count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(count);
            else if (errno != EINTR)
                Fail("write", path);
        }
    }

    void Flush() const {
        if (::fsync(descriptor) != 0)
            Fail("write", path);
    }

private:
    OpenFile(fs::path file, int descriptor) : path(std::move(file)), descriptor(descriptor) {}

    fs::path path;
    int descriptor = -1;
};

/// Makes a rename in the folder survive a power cut. Not every file system can, and the file is whole anyway.
void FlushFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// Writes a new file through a temporary one, which `fill` fills, and calls `beforeRename` just before it
/// takes the file's place.
template <class Fill, class BeforeRename = void (*)()>
void Replace(
    const fs::path& file, mode_t permissions, Fill fill, BeforeRename beforeRename = [] {}) {
    const OpenFile temporary = OpenFile::CreateTemporary(file, permissions);
    try {
        fill(temporary);
        temporary.Flush();
        beforeRename();
        if (::rename(temporary.Path().c_str(), file.c_str()) != 0)
            IsRefusal(errno) ? Refuse(file, errno) : Fail("write", file);
    } catch (...) {
        ::unlink(temporary.Path().c_str());
        throw;
    }
    FlushFolder(FolderOf(file));
}

bool HaveTheSameBytes(const OpenFile& one, const OpenFile& other) {
    if (one.Status().st_size != other.Status().st_size)
        return false;
    std::array<char, 1 << 16> oneBlock, otherBlock;
    for (off_t position = 0;; position += oneBlock.size()) {
        const std::size_t count = one.ReadAt(oneBlock, position);
        if (count != other.ReadAt(otherBlock, position) ||
            !std::equal(oneBlock.begin(), oneBlock.begin() + count, otherBlock.begin()))
            return false;
        if (count < oneBlock.size())
            return true;
    }
}

/// "save.dat.unreadable", then "save.dat.unreadable.1" and on.
fs::path UnreadableName(const fs::path& file, int number) {
    const std::string name = file.string() + std::string(unreadableMark);
    return number == 0 ? name : name + "." + std::to_string(number);
}

/// The same file met again, at each load or save that fails on it, is kept once. What cannot be read at the
/// copy's name, a link there among them, is no copy.
bool IsKeptAt(const OpenFile& original, const fs::path& copy) {
    try {
        return HaveTheSameBytes(original, OpenFile::ForReading(copy, Links::Refused));
    } catch (const std::system_error&) {
        return false;
    }
}

/// What stands at the name itself, which must be a plain file; none when nothing does.
std::optional<struct stat> PlainFileInPlace(const fs::path& file, const std::string& linkRefusal) {
    struct stat status;
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        Fail("open", file);
    }
    if (S_ISLNK(status.st_mode))
        throw LinkInTheWay(file, linkRefusal);
    if (!S_ISREG(status.st_mode))
        throw NotPlain(file);
    return status;
}

/// The mode for a new file that takes the place of `replaced`, so that it is read by no more users than that
/// one. Only the player's own file passes its mode on whole: another user's, which anyone who may write in
/// the folder can have put there, lends no more than a new file gets.
mode_t PassedOnMode(const struct stat& replaced) {
    const mode_t mode = replaced.st_mode & permissionBits;
    return replaced.st_uid == ::geteuid() ? mode : mode & readableByAll;
}

/// Moves the file to the name, unless something is there already.
bool MoveToNewName(const fs::path& file, const fs::path& name) {
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    int error = errno;
    // Where the file system cannot refuse to replace in a rename, a new link refuses.
    if (error == EINVAL) {
        if (::link(file.c_str(), name.c_str()) == 0) {
            ::unlink(file.c_str());
            return true;
        }
        error = errno;
    }
    if (error == EEXIST)
        return false;
    IsRefusal(error) ? Refuse(FolderOf(file), error) : Fail("move", file, error);
}

} // namespace

std::string ReadFile(const fs::path& file, std::uintmax_t largest) {
    return OpenFile::ForReading(file).ReadAll(largest);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, Replaced old) {
    // Judged by what stands at the name itself, in one look, so that a link swapped in cannot lend its mode.
    const std::optional<struct stat> status =
        PlainFileInPlace(file, "Will not write through the link " + file.string());
    // A rename would replace a write-protected file without complaint.
    if (status && ::access(file.c_str(), W_OK) != 0)
        IsRefusal(errno) ? Refuse(file, errno) : Fail("write", file);
    const mode_t permissions = status ? PassedOnMode(*status) : readableByAll;
    Replace(
        file, permissions, [&](const OpenFile& temporary) { temporary.Write(bytes); },
        [&] {
            if (status && old == Replaced::KeptAside)
                SetUnreadableAside(file);
        });
}

fs::path KeepUnreadableCopy(const fs::path& file, std::uintmax_t largest) {
    // The file opened is judged, never the name again, so that a link swapped in is not copied.
    const OpenFile original = OpenFile::ForReading(file, Links::Refused);
    const struct stat status = original.Status();
    if (static_cast<std::uintmax_t>(status.st_size) > largest)
        throw std::system_error(std::make_error_code(std::errc::file_too_large),
                                file.string() + " is larger than " + std::to_string(largest) +
                                    " bytes, and is not copied");
    fs::path copy;
    for (int number = 0; fs::exists(fs::symlink_status(copy = UnreadableName(file, number))); ++number)
        if (IsKeptAt(original, copy))
            return copy;
    Replace(copy, PassedOnMode(status), [&](const OpenFile& temporary) {
        std::array<char, 1 << 16> block;
        for (off_t position = 0;; position += block.size()) {
            const std::size_t count = original.ReadAt(block, position);
            temporary.Write({block.data(), count});
            if (count < block.size())
                break;
        }
    });
    return copy;
}

fs::path SetUnreadableAside(const fs::path& file) {
    PlainFileInPlace(file, "Will not keep what the link " + file.string() + " leads to");
    // One that may not be read is moved all the same, though it cannot be told from a copy.
    std::optional<OpenFile> original;
    try {
        original.emplace(OpenFile::ForReading(file, Links::Refused));
    } catch (const std::system_error&) {
    }
    for (int number = 0;; ++number) {
        const fs::path name = UnreadableName(file, number);
        if (original && IsKeptAt(*original, name))
            return name;
        if (MoveToNewName(file, name)) {
            FlushFolder(FolderOf(file));
            return name;
        }
    }
}

void RemoveLeftTemporaries(const fs::path& folder, std::span<const std::string_view> files) noexcept {
    try {
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            const bool isTemporary =
                std::ranges::any_of(files, [&](std::string_view file) { return IsTemporaryOf(name, file); });
            std::error_code ignored;
            if (isTemporary && entry->is_regular_file(ignored) && !entry->is_symlink(ignored))
                fs::remove(entry->path(), ignored);
        }
    } catch (const std::exception&) {
    }
}

namespace {

/// Opens the lock file for writing, or for reading alone where that is all that is allowed, and refuses
/// anything but a plain file of its own there.
int OpenLockFile(const fs::path& file) {
    constexpr int neverFollowedOrWaitedFor = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | neverFollowedOrWaitedFor, readableByAll);
    const int writeError = errno;
    if (descriptor < 0 && (writeError == EACCES || writeError == EROFS))
        descriptor = ::open(file.c_str(), O_RDONLY | neverFollowedOrWaitedFor);
    const std::string what = file.string();
    const std::string makeAnew = ": remove it, and it is made anew";
    if (descriptor < 0) {
        const int error = errno;
        if (error == ELOOP)
            throw FileLock::Blocked(what + " is a link" + makeAnew);
        if (error == EISDIR)
            throw FileLock::Blocked(what + " is a folder" + makeAnew);
        // The file cannot be made where the folder may not be written or has no room for another file; no
        // save can be written there either.
        if (error == ENOENT || writeError == ENOSPC || writeError == EDQUOT)
            throw FileLock::Unavailable(writeError, std::generic_category(), "Cannot make " + what);
        if (error == EACCES) {
            struct stat status;
            const bool isOthers = ::lstat(file.c_str(), &status) == 0 && status.st_uid != ::geteuid();
            throw FileLock::Blocked(
                what + (isOthers ? " belongs to another user, who alone may read it" : " may not be read") +
                makeAnew);
        }
        Fail("open", file, error);
    }
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw FileLock::Blocked(what + " is not a plain file" + makeAnew);
    }
    return descriptor;
}

} // namespace

FileLock::FileLock(const fs::path& lockFile) : descriptor(OpenLockFile(lockFile)) {
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            throw HeldElsewhere(lockFile.string() + " is held by another program");
        if (error == ENOLCK || error == EOPNOTSUPP)
            throw Unavailable(error, std::generic_category(), "Cannot lock " + lockFile.string());
        Fail("lock", lockFile, error);
    }
}

FileLock::~FileLock() {
    ::close(descriptor);
}

} // namespace Engine
