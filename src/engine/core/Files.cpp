#include "engine/core/Files.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* verb, const fs::path& file) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            std::string("Cannot ") + verb + " " + file.string());
}

class OpenFile {
public:
    OpenFile(fs::path file, int flags) : path(std::move(file)) {
        constexpr mode_t readableByAll = 0644;
        descriptor = ::open(path.c_str(), flags | O_CLOEXEC, readableByAll);
        if (descriptor < 0)
            Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 1 << 16> block;
        while (const ssize_t count = ::read(descriptor, block.data(), block.size())) {
            if (count > 0)
                bytes.append(block.data(), count);
            else if (errno != EINTR)
                Fail("read", path);
        }
        return bytes;
    }

    void WriteToDisk(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(count);
            else if (errno != EINTR)
                Fail("write", path);
        }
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

} // namespace

std::string ReadFile(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    // A rename would replace a write-protected file without complaint.
    if (::access(file.c_str(), W_OK) != 0 && errno != ENOENT)
        Fail("write", file);

    const fs::path temporary = file.string() + ".new";
    try {
        OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC).WriteToDisk(bytes);
        fs::rename(temporary, file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    FlushFolder(fs::absolute(file).parent_path());
}

fs::path KeepUnreadableCopy(const fs::path& file) {
    const std::string name = file.string() + ".unreadable";
    fs::path copy = name;
    for (int number = 1; fs::exists(copy); ++number)
        copy = name + "." + std::to_string(number);
    WriteFileAtomically(copy, ReadFile(file));
    return copy;
}

} // namespace Engine
