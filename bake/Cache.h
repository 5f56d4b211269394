#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace Bake {

/// Gives `files` the bytes that `make` wrote to them when it last ran for the same `recipe`, or else runs it
/// and keeps what it writes in `folder`. Of several processes with one recipe, one makes and the others wait.
/// Without a usable folder it only makes.
void MakeOnce(const std::filesystem::path& folder, std::string_view recipe,
              const std::vector<std::filesystem::path>& files, const std::function<void()>& make);

} // namespace Bake
