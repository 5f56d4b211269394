/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it and
 * deletes it with the object.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tovrask-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << bytes;
}

} // namespace Testing
