#include "audio/song/MusicDefinition.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "services/highscores/Highscores.h"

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

} // namespace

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
