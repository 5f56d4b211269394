#pragma once

#include <string>
#include <string_view>

namespace Vornhalt {

/// The game's own songs, whose folders under songs/ the build has baked. They win every clash with a song
/// that is added beside them.
class GameSongs {
public:
    /// Whether a content file lies in the folder of one of them.
    static bool HasFile(std::string_view file);
    /// Where one of them has an audio item of that name, as "file:line"; empty when none has.
    static std::string ItemNamed(std::string_view name);
};

} // namespace Vornhalt
