#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed again with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file, making the folders on its way.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path path;
};

} // namespace Testing
