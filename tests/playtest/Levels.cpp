/*
 * Builds a report from the offered levels: for each an entry with its facts and its note counts by
 * difficulty, then the densest Hard chart. It reads the level definitions alone and leaves the
 * game it is given untouched.
 */
#include "audio/song/MusicDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "flow/session/LevelDefinition.h"
#include "flow/session/LevelSceneDefinition.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "playtest/Catalogue.h"
#include "playtest/Commands.h"

namespace Playtest::Commands {

using namespace Vornhalt;

Report Levels(Game& /*game*/) {
    // Read once, so that a level that cannot be read is told once.
    const std::vector<Ref<Tovrask::LevelDefinition>> offered = OfferedLevels();
    std::vector<Report> levels;
    for (const Ref<Tovrask::LevelDefinition>& level : offered) {
        Report notes;
        for (const Difficulty difficulty : level->availableDifficultiesMobile)
            notes.Add(Engine::EnumName(difficulty), NoteCount(*level, difficulty));
        const Ref<MusicDefinition> song = level->MusicDefinition;
        Report& entry = levels.emplace_back();
        // Without a scene the world is -1, and without music the bpm is 0. The tempo is rounded to
        // two decimals: 0.47 seconds a beat gives 127.66.
        entry.Add("id", level->levelId)
            .Add("world", level->sceneDefinition ? level->sceneDefinition->worldIndex : -1)
            .Add("seconds", level->Modes->EndTime)
            .Add("bpm", song ? std::round(60 / song->SecondsPerBeat() * 100) / 100 : 0.f)
            .Add("audio", AudioFile(*level).string())
            .Add("notes", notes);
    }
    return Report().Raw("levels", List(levels)).Add("densestHard", DensestHardChart(offered));
}

} // namespace Playtest::Commands
