#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A fault in a content file. The message starts with the file and, where there is one, the line.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, std::string_view problem);
    ContentError(std::string_view file, int line, std::string_view problem);
};

/// The one way to the game's files, authored and baked alike. Paths are relative, use "/" and cannot leave
/// the content folders.
namespace ContentFiles {

/// The authored folder first, and last the one that the build makes of the game's own sources.
void SetFolders(std::vector<std::filesystem::path> folders);

bool Exists(std::string_view path);
/// Throws a `ContentError`.
std::string Read(std::string_view path);
/// Where the file is on disk, for a library that must open it itself. Throws a `ContentError`.
std::filesystem::path Locate(std::string_view path);

/// The paths of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
/// The same for the folders in it.
std::vector<std::string> ListFolders(std::string_view folder);
/// The links directly in a folder that lead to nothing, each with where it leads; sorted.
std::vector<std::pair<std::string, std::filesystem::path>> ListDanglingLinks(std::string_view folder);
/// Whether the build has made a folder of that path, which only the game's own sources give.
bool IsBuilt(std::string_view folder);

} // namespace ContentFiles

} // namespace Engine
