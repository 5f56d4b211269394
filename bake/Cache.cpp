/*
 * Keeps the files of each recipe in a folder named after the recipe's hash. A lock file in that
 * folder is held from the look-up until the copies are stored, so a process that had to wait finds
 * them ready.
 */
#include "bake/Cache.h"

#include "engine/core/Files.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>
#include <memory>
#include <sys/file.h>

namespace Bake {

namespace fs = std::filesystem;

void MakeOnce(const fs::path& folder, std::string_view recipe, const std::vector<fs::path>& files,
              const std::function<void()>& make) {
    const fs::path entry = folder / fmt::format("{:016x}", std::hash<std::string_view>{}(recipe));
    std::error_code error;
    if (!folder.empty())
        fs::create_directories(entry, error);
    if (folder.empty() || error)
        return make();
    const auto close = [](std::FILE* file) { std::fclose(file); };
    // Closing the file gives up the lock, on every return and also when `make` throws.
    const std::unique_ptr<std::FILE, decltype(close)> lock(std::fopen((entry / "lock").c_str(), "w"), close);
    if (!lock || flock(fileno(lock.get()), LOCK_EX) != 0)
        return make();

    const auto kept = [&](const fs::path& file) { return entry / file.filename(); };
    // One missing copy is enough to make all the files again, so they come from the same run.
    if (std::ranges::all_of(files, [&](const fs::path& file) { return fs::exists(kept(file)); })) {
        for (const fs::path& file : files)
            Engine::WriteFileAtomically(file, Engine::ReadFile(kept(file)));
        return;
    }
    make();
    for (const fs::path& file : files)
        Engine::WriteFileAtomically(kept(file), Engine::ReadFile(file));
}

} // namespace Bake
