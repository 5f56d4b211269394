#include "playtest/Catalogue.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Element.h"
#include "engine/core/Log.h"
#include "flow/session/LevelCollectionModule.h"
#include "gameplay/chart/ModesInTimeContainer.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Playtest {

using Vornhalt::Tovrask::LevelDefinition;

std::vector<Engine::Ref<LevelDefinition>> OfferedLevels() {
    // The game's own list: a level that cannot be read, or that clashes with another, is left out, and the
    // error counts.
    using Vornhalt::Modules::LevelCollectionModules::LevelCollectionModule;
    std::vector<Engine::Ref<LevelDefinition>> levels =
        Engine::Resources::Load<LevelCollectionModule>("LevelCollectionModule")
            ->database.GetAll<LevelDefinition>();
    std::erase_if(levels, [](const Engine::Ref<LevelDefinition>& level) { return !level->InSongSelect; });
    return levels;
}

Engine::Ref<LevelDefinition> FindLevel(const std::string& levelId) {
    for (const Engine::Ref<LevelDefinition>& level : OfferedLevels())
        if (level->levelId == levelId)
            return level;
    return nullptr;
}

std::string NoSuchLevel(const std::string& levelId) {
    std::vector<std::string> ids;
    for (const Engine::Ref<LevelDefinition>& level : OfferedLevels()) {
        // A level is named by its levelId, whatever its file is called.
        if (level->Name() == levelId)
            return fmt::format("There is no level {}: levels/{}.xml has the levelId \"{}\", which names it",
                               levelId, levelId, level->levelId);
        ids.push_back(level->levelId);
    }
    return fmt::format("There is no level {} in the song list; there are {}", levelId, fmt::join(ids, ", "));
}

int NoteCount(const LevelDefinition& level, Vornhalt::Difficulty difficulty) {
    return level.Modes->GetTotalMaxEvents(difficulty);
}

bool HasHardChart(const LevelDefinition& level) {
    return std::ranges::find(level.availableDifficultiesMobile, Vornhalt::Difficulty::Hard) !=
           level.availableDifficultiesMobile.end();
}

std::string DensestHardChart(std::span<const Engine::Ref<LevelDefinition>> levels) {
    std::string densest;
    double mostPerSecond = 0;
    for (const Engine::Ref<LevelDefinition>& level : levels) {
        if (!HasHardChart(*level))
            continue;
        const double perSecond = NoteCount(*level, Vornhalt::Difficulty::Hard) / level->Modes->EndTime;
        if (perSecond > mostPerSecond)
            std::tie(densest, mostPerSecond) = std::pair(level->levelId, perSecond);
    }
    return densest;
}

namespace {

/// A child or attribute of that name; null when there is none, or no element.
const Engine::Element* Part(const Engine::Element* element, std::string_view name) {
    return element ? element->Field(name) : nullptr;
}

/// What a field of that element refers to.
const Engine::Element* Follow(const Engine::Element* element, std::string_view field) {
    const Engine::Element* reference = Part(element, field);
    return reference ? Engine::Assets::FindElement(reference->text) : nullptr;
}

} // namespace

// As the content files name it: level, song, sound, its first clip.
std::filesystem::path AudioFile(const LevelDefinition& level) {
    const Engine::Element* item =
        Follow(Part(Follow(Engine::Assets::FindElement("levels/" + level.Name()), "MusicDefinition"),
                    "SongWithMidi"),
               "audioItem");
    const Engine::Element* clip = Part(Part(Part(item, "Clips"), "Clip"), "AudioClip");
    if (!clip)
        return {};
    for (const std::string_view extension : {".ogg", ".wav", ".flac", ".mp3"})
        if (const std::string file = clip->text + std::string(extension); Engine::ContentFiles::Exists(file))
            return Engine::ContentFiles::Locate(file);
    return {};
}

} // namespace Playtest
