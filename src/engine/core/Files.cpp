#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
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

bool IsLink(const fs::path& file) {
    struct stat status;
    return ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

/// A link where a file is to be written could send the bytes anywhere.
void RefuseLink(const fs::path& file) {
    if (IsLink(file))
        throw NotAPlainFile(file, "Will not write through the link " + file.string() +
                                      ": put the file itself in its place, or remove the link");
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
    OpenFile(fs::path file, int flags, mode_t permissions = readableByAll) : path(std::move(file)) {
        descriptor = ::open(path.c_str(), flags | O_CLOEXEC, permissions);
        if (descriptor < 0)
            Fail("open", path);
    }
    /// A plain file, through a link, for reading. A pipe or a device is refused before it is read from, or
    /// waited for.
    static OpenFile ForReading(const fs::path& file) {
        OpenFile opened(file, O_RDONLY | O_NONBLOCK);
        if (!S_ISREG(opened.Status().st_mode))
            throw NotAPlainFile(file,
                                file.string() + " is not a plain file: put the file itself in its place");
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
            try {
                return OpenFile(std::move(temporary), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, permissions);
            } catch (const std::system_error& error) {
                if (error.code() != std::errc::file_exists || tries == temporaryTries)
                    throw;
            }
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

/// Writes a new file through a temporary one, which `fill` fills.
template <class Fill>
void Replace(const fs::path& file, mode_t permissions, Fill fill) {
    const OpenFile temporary = OpenFile::CreateTemporary(file, permissions);
    try {
        fill(temporary);
        temporary.Flush();
        fs::rename(temporary.Path(), file);
    } catch (...) {
        ::unlink(temporary.Path().c_str());
        throw;
    }
    FlushFolder(fs::absolute(file).parent_path());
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

} // namespace

std::string ReadFile(const fs::path& file, std::uintmax_t largest) {
    return OpenFile::ForReading(file).ReadAll(largest);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    RefuseLink(file);
    // A rename would replace a write-protected file without complaint.
    if (::access(file.c_str(), W_OK) != 0 && errno != ENOENT)
        Fail("write", file);
    struct stat old;
    const mode_t permissions = ::stat(file.c_str(), &old) == 0 ? old.st_mode & permissionBits : readableByAll;
    Replace(file, permissions, [&](const OpenFile& temporary) { temporary.Write(bytes); });
}

fs::path KeepUnreadableCopy(const fs::path& file) {
    if (IsLink(file))
        throw NotAPlainFile(file, "Will not copy what the link " + file.string() +
                                      " leads to: put the file itself in its place, or remove the link");
    const OpenFile original = OpenFile::ForReading(file);
    const std::string name = file.string() + std::string(unreadableMark);
    fs::path copy = name;
    for (int number = 1; fs::exists(fs::symlink_status(copy)); ++number) {
        // The same file met again, at each load that fails on it, is kept once.
        if (!IsLink(copy) && fs::is_regular_file(copy) &&
            HaveTheSameBytes(original, OpenFile::ForReading(copy)))
            return copy;
        copy = name + "." + std::to_string(number);
    }
    Replace(copy, original.Status().st_mode & permissionBits, [&](const OpenFile& temporary) {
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
