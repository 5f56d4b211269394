/*
 * Looks after the levels and songs in a content database. OnRead leaves out levels whose id or
 * score boards belong to another level; OnValidation removes those of other builds and checks the
 * highscore prefixes. The getters filter what remains at the time of the call. The progress per
 * world is the exception: it is worked out when first asked for and then kept, so it does not
 * follow later changes to the database.
 */
#include "flow/session/LevelCollectionModule.h"

#include "audio/song/MusicDefinition.h"
#include "engine/content/Element.h"
#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/modules/BuildData.h"
#include "services/progression/ProgressionModule.h"

namespace Vornhalt::Modules::LevelCollectionModules {

using Tovrask::LevelDefinition;

ENGINE_REGISTER(LevelCollectionModule);

void LevelCollectionModule::Describe(Engine::Fields& fields) {
    ApplicationModule::Describe(fields);
    fields("generateHashes", generateHashes);
}

namespace {

/// What a level shares with one read before it, which keeps it: where, why, and what to do.
struct Clash {
    // Only a reference, so the element has to outlive the clash; OnRead reports a clash before it
    // goes on to the next level.
    const Engine::Element& place;
    std::string text;
    // A view without a copy, which suits the string literals it is given here.
    std::string_view rule;
    std::string advice;
};

std::string Place(const Engine::Element& element) {
    return fmt::format("{}:{}", *element.file, element.line);
}

/// The ids and the boards of the levels read so far.
class Claims {
public:
    // Goes through the whole list before any level claims something, so the prefix offered as
    // advice is free among later levels too: prefixes 3 and 7 lead to 8.
    explicit Claims(const std::vector<Ref<LevelDefinition>>& levels) {
        for (const Ref<LevelDefinition>& level : levels)
            freePrefix = std::max(freePrefix, level->highscoreTablePrefix + 1);
    }

    /// Unset when the level takes its id and its boards; otherwise it takes neither.
    std::optional<Clash> Take(const Ref<LevelDefinition>& level) {
        // A level without an id is not valid, and is not played.
        if (level->levelId.empty())
            return std::nullopt;
        // try_emplace leaves an existing entry as it is, so the first level with an id keeps it,
        // and the iterator leads to that keeper for the message.
        const auto [id, isNewId] = ids.try_emplace(level->levelId, level);
        if (!isNewId)
            return Clash{level->IdWritten(),
                         fmt::format("The levelId \"{}\" is another level's, at {}", level->levelId,
                                     Place(id->second->IdWritten())),
                         "level-id", ""};
        // Levels outside song select or without highscores claim no board, and may repeat a
        // prefix.
        if (!level->InSongSelect || !level->SupportsHighscores())
            return std::nullopt;
        const auto [board, isNewBoard] = boards.try_emplace(level->highscoreTablePrefix, level);
        if (isNewBoard)
            return std::nullopt;
        // The id was taken above, but this level is left out, so the id is given back. A later
        // level with the same id and a free board can then still have it.
        ids.erase(id);
        return BoardClash(*level, *board->second);
    }

private:
    /// A prefix that is not written counts as 0, which the message says, since nothing else shows it.
    Clash BoardClash(const LevelDefinition& level, const LevelDefinition& keeper) const {
        const std::string keepers = Place(keeper.PrefixWritten());
        const std::string text =
            level.WritesPrefix()
                ? fmt::format(
                      "The highscoreTablePrefix {} is another level's, whose boards it would share, at {}",
                      level.highscoreTablePrefix, keepers)
                : fmt::format(
                      "The level writes no highscoreTablePrefix, and so has 0, which is another level's, "
                      "whose boards it would share, at {}",
                      keepers);
        // The place is that of the level left out, while the text names the keeper's. The advice
        // starts with a colon because TellLeftOut appends it directly to its sentence.
        return Clash{
            level.PrefixWritten(), keeper.WritesPrefix() ? text : text + ", which writes none either",
            "highscore-prefix",
            fmt::format(": give it a highscoreTablePrefix that no other level has, such as {}", freePrefix)};
    }

    std::map<std::string, Ref<LevelDefinition>, std::less<>> ids;
    std::map<int, Ref<LevelDefinition>> boards;
    /// Above every level's.
    int freePrefix = 1;
};

void TellLeftOut(const LevelDefinition& level, const Clash& clash) {
    // The error is built only for its message and is logged rather than thrown, so one clash does
    // not stop the other levels from being checked.
    Engine::Log::Error(Engine::ContentError(*clash.place.file, clash.place.line,
                                            fmt::format("{} (the rule \"{}\" of charts); the level \"{}\" is "
                                                        "left out{}",
                                                        clash.text, clash.rule, level.Name(), clash.advice))
                           .what());
}

} // namespace

void LevelCollectionModule::OnRead(const Engine::Element&) {
    std::vector<Ref<LevelDefinition>> levels = database.GetAll<LevelDefinition>();
    // Whoever claims first keeps the id and the boards, so levels of game songs go to the front.
    // The partition is stable, which leaves the order within both groups, and so the winner of a
    // clash, as the database gave it.
    std::ranges::stable_partition(levels, &LevelDefinition::IsOfGameSong);
    Claims claims(levels);
    std::vector<Ref<LevelDefinition>> leftOut;
    for (const Ref<LevelDefinition>& level : levels)
        if (const std::optional<Clash> clash = claims.Take(level)) {
            TellLeftOut(*level, *clash);
            leftOut.push_back(level);
        }
    std::erase_if(database.attributes, [&leftOut](const Ref<PRDataAsset>& asset) {
        // An asset that is not a level converts to null, which leftOut does not contain, so it
        // stays.
        return std::ranges::find(leftOut, asset.As<LevelDefinition>()) != leftOut.end();
    });
}

LevelCollectionModule::Levels LevelCollectionModule::GetLevelsInBuild() const {
    Levels levels = database.GetAll<LevelDefinition>();
    std::erase_if(levels, [](const auto& level) { return !level->InSongSelect || level->IsDynamic(); });
    return levels;
}

// The counterpart of GetLevelsInBuild: a level in song select is in one of the two lists, and
// other levels are in neither.
LevelCollectionModule::Levels LevelCollectionModule::GetDynamicLevels() const {
    Levels levels = database.GetAll<LevelDefinition>();
    std::erase_if(levels, [](const auto& level) { return !level->InSongSelect || !level->IsDynamic(); });
    return levels;
}

const OrderedMap<int, int>& LevelCollectionModule::GetProgressPossiblePerWorld() {
    // The optional tells "not worked out yet" from a map that is empty because there are no
    // levels.
    if (!progressPossiblePerWorld) {
        OrderedMap<int, int>& points = progressPossiblePerWorld.emplace();
        for (const Ref<LevelDefinition>& level : database.GetAll<LevelDefinition>())
            if (level->InSongSelect)
                points[level->sceneDefinition->worldIndex] +=
                    ProgressionModules::ProgressionModule::ProgressionPointsPerLevel;
    }
    return *progressPossiblePerWorld;
}

int LevelCollectionModule::GetProgressPossibleInWorld(int worldIndex) {
    // A world without levels in song select has no entry, and gives 0.
    const int* points = GetProgressPossiblePerWorld().Find(worldIndex);
    return points ? *points : 0;
}

std::vector<int> LevelCollectionModule::GetWorldIds() {
    std::vector<int> ids;
    for (const auto& [worldIndex, points] : GetProgressPossiblePerWorld())
        ids.push_back(worldIndex);
    return ids;
}

Ref<MusicDefinition> LevelCollectionModule::GetMusicDefinitionBySongId(std::string_view songId) const {
    return database.GetFirstAttribute<MusicDefinition>(
        [songId](const MusicDefinition& song) { return song.songId == songId; });
}

std::string LevelCollectionModule::GetBoardId(int board) {
    std::string letters = std::to_string(board);
    // Shifts the digits to letters from A on and leaves a minus sign alone: 0 gives "BoardA", 12
    // gives "BoardBC" and -3 gives "Board-D".
    for (char& digit : letters)
        if (digit != '-')
            digit += 'A' - '0';
    return "Board" + letters;
}

void LevelCollectionModule::OnValidation(const OperationResultHandler&) {
    // Comes before the check, so that a prefix shared with a level of another build is not
    // reported.
    RemoveLevelsOfOtherBuilds();
    CheckHighscorePrefixes();
    // Reading the flag also clears it, so one request renumbers the levels once and a later
    // validation leaves them alone.
    if (std::exchange(generateHashes, false))
        for (int position = 0; const Ref<LevelDefinition>& level : GetLevelsInBuild())
            level->highscoreTablePrefix = position++;
}

void LevelCollectionModule::RemoveLevelsOfOtherBuilds() {
    const BuildData& build = *BuildData::Instance();
    Engine::Log::Info("BuildData.Instance.isReleaseBuild " + Engine::ToText(build.isReleaseBuild));
    Engine::Log::Info("BuildData.Instance.isDemoBuild " + Engine::ToText(build.isDemoBuild));
    std::erase_if(database.attributes, [&build](const Ref<PRDataAsset>& asset) {
        const Ref<LevelDefinition> level = asset.As<LevelDefinition>();
        // Other assets give null and stay. When both build flags are set, a level has to belong to
        // both builds to remain.
        return level && ((build.isReleaseBuild && !level->isInReleaseBuild) ||
                         (build.isDemoBuild && !level->isInDemoBuild));
    });
}

void LevelCollectionModule::CheckHighscorePrefixes() {
    std::map<int, std::string> firstUsers;
    for (const Ref<LevelDefinition>& level : GetLevelsInBuild()) {
        const int prefix = level->highscoreTablePrefix;
        const std::string text = level->ToString();
        // A level with prefix 0 is reported here and then skipped, so that several of them are not
        // reported as duplicates as well.
        if (!AssertTrue(prefix != 0, "No highscoreTablePrefix in levelDefinition: " + text))
            continue;
        // The first level with a prefix stays in the map, so a third one with it is also reported
        // against the first.
        const auto [first, isFirst] = firstUsers.try_emplace(prefix, text);
        AssertTrue(isFirst, fmt::format("Duplicate highscoreTablePrefix {} in {} other: {}", prefix, text,
                                        first->second));
    }
}

} // namespace Vornhalt::Modules::LevelCollectionModules
