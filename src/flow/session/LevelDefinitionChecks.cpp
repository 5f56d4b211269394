#include "audio/items/AudioItem.h"
#include "audio/song/MusicDefinition.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ChartRules.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "services/highscores/Highscores.h"
#include "world/track/chunks/ChunkPool.h"

#include <fmt/format.h>

namespace Vornhalt::Tovrask {
namespace {

using Difference = std::optional<std::string>;

Difference CompareCharts(const LevelDefinition& level, const LevelDefinition& other) {
    if (other.Modes)
        return other.Modes->IsEqualTo(level.Modes);
    return level.Modes ? level.Modes->IsEqualTo(nullptr) : std::nullopt;
}

Difference CompareSongs(const LevelDefinition& level, const LevelDefinition& other) {
    const Ref<MusicDefinition> song = level.MusicDefinition;
    const Ref<MusicDefinition> otherSong = other.MusicDefinition;
    if (song && otherSong)
        return song->IsEqualTo(*otherSong);
    if (!song && !otherSong)
        return std::nullopt;
    return fmt::format("{} MusicDefinition ({}) or other.MusicDefinition  ({}) is null ", level.ToString(),
                       song ? song->ToString() : "", otherSong ? otherSong->ToString() : "");
}

/// Where a field was written: in the element, or else in the asset that it is based on.
const Engine::Element* WrittenField(const Engine::Element& element, std::string_view name) {
    if (const Engine::Element* field = element.Field(name))
        return field;
    const Engine::Element* base = element.Attribute("template");
    const Engine::Element* based =
        base ? Engine::Assets::FindElement(Engine::ContentReader::FullPath(*base, base->text)) : nullptr;
    return based && based != &element ? WrittenField(*based, name) : nullptr;
}

/// The element of a chart that a level names, or that it holds in place.
const Engine::Element* ChartElement(const Engine::Element& field) {
    if (!field.children.empty())
        return &field.children.front();
    return Engine::Assets::FindElement(Engine::ContentReader::FullPath(field, Engine::Trim(field.text)));
}

} // namespace

void LevelDefinition::OnRead(const Engine::Element& element) {
    if (const Engine::Element* chunkIds = WrittenField(element, "ChunkIDs"))
        CheckChunks(*chunkIds);
    for (const auto& [name, chart] : {std::pair("Modes", Modes), std::pair("MobileModes", MobileModes)}) {
        const Engine::Element* field = WrittenField(element, name);
        const Engine::Element* written = field ? ChartElement(*field) : nullptr;
        if (chart && written) {
            ChartRules::Check(*chart, *written);
            CheckSoundEnd(*chart, *written);
        }
    }
    if (const Engine::Element* offered = WrittenField(element, "availableDifficultiesMobile"))
        CheckOfferedDifficulties(*offered);
}

void LevelDefinition::CheckChunks(const Engine::Element& chunkIds) const {
    const std::map<Level::ChunkID, std::string> chunks = Level::ChunkPool::GameChunks();
    for (const std::string_view name : Engine::SplitTrimmed(chunkIds.text, ","))
        if (!chunks.contains(Level::ChunkID::Parse(name))) {
            std::vector<std::string> names;
            for (const auto& [id, chunkName] : chunks)
                names.push_back(chunkName);
            std::ranges::sort(names);
            chunkIds.Fail(
                fmt::format("There is no chunk \"{}\" (the chunks: {})", name, fmt::join(names, ", ")));
        }
}

void LevelDefinition::CheckSoundEnd(const ModesInTimeContainer& chart, const Engine::Element& written) const {
    const Ref<Modules::AudioModules::AudioItem> song = MusicDefinition ? MusicDefinition->Song() : nullptr;
    // A sound that is not there has been reported, and plays as silence.
    const double soundSeconds = song ? song->GetLength() : 0;
    if (soundSeconds > 0 && chart.EndTime > soundSeconds - ChartRules::insideSound + ChartRules::tolerance) {
        const Engine::Element* endTime = written.Attribute("EndTime");
        (endTime ? *endTime : written)
            .Fail(
                fmt::format("EndTime lies {} s or more before the end of the sound, at {:.3f} s, not at {} s "
                            "(the rule \"end-time\" of charts)",
                            ChartRules::insideSound, soundSeconds, chart.EndTime));
    }
}

void LevelDefinition::CheckOfferedDifficulties(const Engine::Element& offered) const {
    const Ref<ModesInTimeContainer> chart = ModesForMobile();
    if (!chart)
        return;
    for (const Difficulty difficulty : availableDifficultiesMobile)
        if (chart->GetTotalMaxEvents(difficulty) == 0)
            offered.Fail(Engine::Format("The level offers {0}, but its chart has no note of {0} from "
                                        "StartTime to EndTime (the rule \"offered\" of charts)",
                                        difficulty));
}

bool LevelDefinition::IsValid() const {
    return sceneDefinition && multiplayerScene && MusicDefinition && Modes && Modes->IsValid() &&
           !levelId.empty();
}

Difference LevelDefinition::IsEqualTo(Ref<LevelDefinition> other) const {
    if (!other)
        return "other " + ToString() + " is null";
    if (InSongSelect != other->InSongSelect)
        return "InBuild";
    if (levelId != other->levelId)
        return "levelId";
    if (levelOrder != other->levelOrder)
        return "levelOrder";
    if (Difference inChart = CompareCharts(*this, *other))
        return inChart;
    if (const Difference inScene = LevelSceneDefinition::IsEqualTo(sceneDefinition, other->sceneDefinition))
        return "sceneDefinition " + *inScene;
    if (const Difference inScene = LevelSceneDefinition::IsEqualTo(multiplayerScene, other->multiplayerScene))
        return "multiplayerScene " + *inScene;
    if (seed != other->seed)
        return "seed";
    if (Name() != other->Name())
        return "name";
    if (SaveName != other->SaveName)
        return "SaveName";
    return CompareSongs(*this, *other);
}

void LevelDefinition::OnValidation(const OperationResultHandler&) {
    AssertNotNull(MusicDefinition, "MusicDefinition");
    AssertNotNull(Modes, "Modes");
    AssertNotNull(sceneDefinition, Name() + ".sceneDefinition");
    AssertNotNull(multiplayerScene, Name() + ".multiplayerScene");
    if (InSongSelect && isInReleaseBuild && !IsDynamic())
        AssertTrue(highscoreTablePrefix != 0, "highscoreTablePrefix must be set for a story level. Validate "
                                              "LevelCollectionModule for more info ");

    HighscoreId_onlyForEditor = "Boards:";
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        HighscoreId_onlyForEditor +=
            fmt::format(" {}", Services::Highscores::GetHighscoreId(*this, difficulty));
}

} // namespace Vornhalt::Tovrask
