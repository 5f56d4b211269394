#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Each of these throws a `std::system_error` that names the file when it fails.

/// The file's bytes.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file through a temporary one beside it, so that a failure or a crash at any moment leaves
/// either the old or the new bytes whole. The folder must exist.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Copies a file that could not be understood to "<name>.unreadable", numbered when that name is taken, so
/// that it can be overwritten without loss. Gives the copy's path.
std::filesystem::path KeepUnreadableCopy(const std::filesystem::path& file);

} // namespace Engine
