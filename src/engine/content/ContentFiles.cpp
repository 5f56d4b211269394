/*
 * Resolves relative content paths against an ordered list of root folders kept in global state. A
 * single file is taken from the first root that has it, while listings merge the roots and name
 * each path once. SetFolders has to run first, as with no roots nothing is found. Searches and
 * listings treat a folder that cannot be opened as empty; Read and Locate turn failures into a
 * ContentError.
 */
#include "engine/content/ContentFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Global.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <set>

namespace Engine {

ContentError::ContentError(std::string_view file, std::string_view problem)
    : runtime_error(fmt::format("{}: {}", file, problem)) {}

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

namespace ContentFiles {
namespace {

namespace fs = std::filesystem;

struct State {
    std::vector<fs::path> folders;
};

// Compares whole path parts: "a/../b" is refused although it would end up inside, while a name
// such as "a..b" passes.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::optional<fs::path> Search(std::string_view path) {
    if (!StaysInside(path))
        return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : Global<State>().folders)
        if (fs::is_regular_file(folder / path, ignored))
            return folder / path;
    return std::nullopt;
}

std::vector<std::string> ListEntries(std::string_view folder, fs::file_type type) {
    if (!StaysInside(folder))
        return {};
    // The set both sorts the paths and merges those that several roots have.
    std::set<std::string> paths;
    std::error_code ignored;
    // A root without this folder gives an empty iteration instead of an exception. The status
    // follows links, so a link to a file is listed as a file.
    for (const fs::path& root : Global<State>().folders)
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored))
            if (entry.status(ignored).type() == type)
                paths.insert((folder / entry.path().filename()).generic_string());
    return {paths.begin(), paths.end()};
}

} // namespace

void SetFolders(std::vector<fs::path> folders) {
    Global<State>().folders = std::move(folders);
}

bool Exists(std::string_view path) {
    return Search(path).has_value();
}

std::string Read(std::string_view path) {
    try {
        // The ContentError from Locate passes the handler below untouched, as it is no
        // system_error.
        return ReadFile(Locate(path));
    } catch (const std::system_error& error) {
        throw ContentError(path, error.code().message());
    }
}

fs::path Locate(std::string_view path) {
    const std::optional<fs::path> file = Search(path);
    if (!file)
        throw ContentError(path, "There is no such content file");
    return *file;
}

std::vector<std::string> List(std::string_view folder) {
    return ListEntries(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(std::string_view folder) {
    return ListEntries(folder, fs::file_type::directory);
}

std::vector<std::pair<std::string, fs::path>> ListDanglingLinks(std::string_view folder) {
    if (!StaysInside(folder))
        return {};
    // Each root is judged by itself. If two roots have a dangling link of the same name,
    // try_emplace keeps the one from the earlier root.
    std::map<std::string, fs::path> links;
    std::error_code ignored;
    for (const fs::path& root : Global<State>().folders)
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored))
            if (entry.is_symlink(ignored) && !fs::exists(entry.status(ignored)))
                links.try_emplace((folder / entry.path().filename()).generic_string(),
                                  fs::read_symlink(entry.path(), ignored));
    return {links.begin(), links.end()};
}

bool IsBuilt(std::string_view folder) {
    const std::vector<fs::path>& folders = Global<State>().folders;
    std::error_code ignored;
    // With a single root the last folder is the authored one, so nothing counts as built.
    return folders.size() > 1 && StaysInside(folder) && fs::is_directory(folders.back() / folder, ignored);
}

} // namespace ContentFiles

} // namespace Engine
