/*
 * Tells whether a content path belongs to one of the built song folders, and where such a folder
 * defines an audio item of a given name. The first lookup by name reads the XML files of those
 * folders into a global map, and later lookups use only that map, so files changed afterwards go
 * unnoticed.
 */
#include "audio/song/GameSongs.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/Element.h"
#include "engine/core/Global.h"

#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace Vornhalt {
namespace {

constexpr std::string_view songs = "songs";

/// The names of the audio items of the game's own songs, with where each was written; read once.
struct ItemsOfGameSongs {
    std::optional<std::map<std::string, std::string, std::less<>>> places;
};

// Elements of other kinds are passed over. try_emplace keeps the first place found for a name, so
// a later duplicate does not replace it.
void AddItem(std::map<std::string, std::string, std::less<>>& places, const Engine::Element& item,
             std::string_view name) {
    if (item.name == "AudioItem")
        places.try_emplace(std::string(name), fmt::format("{}:{}", *item.file, item.line));
}

} // namespace

bool GameSongs::HasFile(std::string_view file) {
    // The slash is tested apart from the prefix, so that a folder such as "songsextra" does not
    // match.
    if (!file.starts_with(songs) || !file.substr(songs.size()).starts_with('/'))
        return false;
    // For "songs/abc/x.xml" the search starts after "songs/", and "songs/abc" is what IsBuilt
    // gets. A file directly in songs/ has no second slash and gives false.
    const std::size_t folderEnd = file.find('/', songs.size() + 1);
    return folderEnd != std::string_view::npos && Engine::ContentFiles::IsBuilt(file.substr(0, folderEnd));
}

std::string GameSongs::ItemNamed(std::string_view name) {
    auto& places = Engine::Global<ItemsOfGameSongs>().places;
    if (!places) {
        places.emplace();
        for (const std::string& folder : Engine::ContentFiles::ListFolders(songs))
            for (const std::string& file : Engine::ContentFiles::List(folder))
                if (file.ends_with(".xml") && HasFile(file)) {
                    // A file of theirs that cannot be read is reported where it is used.
                    try {
                        const Engine::Element& root = Engine::Element::Load(file);
                        // A file holds either one item, named by its file stem, or an Assets list
                        // whose entries carry their own names; entries without a name are skipped.
                        if (root.name != "Assets")
                            AddItem(*places, root, std::filesystem::path(file).stem().string());
                        else
                            for (const Engine::Element& entry : root.children)
                                if (const Engine::Element* entryName = entry.Attribute("name"))
                                    AddItem(*places, entry, entryName->text);
                    } catch (const Engine::ContentError&) {
                    }
                }
    }
    const auto found = places->find(name);
    return found == places->end() ? std::string() : found->second;
}

} // namespace Vornhalt
