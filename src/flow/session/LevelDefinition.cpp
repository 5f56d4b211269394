/*
 * Binds a level's named fields to its members and answers questions about it: tempo, listed name,
 * track chunks, lock state and place in the list. Tempo and name come from the music, so
 * MusicDefinition must be set before either is asked for. The lock and the sort order read the
 * world from sceneDefinition, which must be set likewise.
 */
#include "flow/session/LevelDefinition.h"

#include "audio/song/MusicDefinition.h"
#include "engine/content/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "services/progression/Progression.h"
#include "world/track/chunks/ChunkPool.h"

#include <tuple>

namespace Vornhalt::Tovrask {

ENGINE_REGISTER(LevelDefinition);

void LevelDefinition::Describe(Engine::Fields& fields) {
    fields("levelId", levelId);
    fields("levelOrder", levelOrder);
    fields("seed", seed);
    fields("isInReleaseBuild", isInReleaseBuild);
    fields("isInDemoBuild", isInDemoBuild);
    fields("InSongSelect", InSongSelect);
    fields("songPackage", songPackage);
    fields("highscoreTablePrefix", highscoreTablePrefix);
    fields("MusicDefinition", MusicDefinition);
    fields("sceneDefinition", sceneDefinition);
    fields("multiplayerScene", multiplayerScene);
    fields("Modes", Modes);
    fields("MobileModes", MobileModes);
    fields("ChunkIDs", ChunkIDs);
    fields("coverImage", coverImage);
    fields("availableDifficultiesMobile", availableDifficultiesMobile);
    fields("SaveName", SaveName);
}

float LevelDefinition::SecondsPerBeat() const {
    return MusicDefinition->SecondsPerBeat();
}

const std::string& LevelDefinition::GetNameInList() const {
    return MusicDefinition->SongName;
}

std::vector<std::shared_ptr<Level::ChunkInstance>> LevelDefinition::GetAllChunks() const {
    Level::ChunkPool& pool = *Level::ChunkPool::Instance();
    // The whole list is checked before the first instance is fetched, so an unknown id throws with
    // nothing taken from the pool. An id listed twice is then fetched twice, in list order.
    if (!std::ranges::all_of(ChunkIDs.ChunkIDs, [&pool](Level::ChunkID id) { return pool.HasChunk(id); }))
        throw std::runtime_error("Chunk id is not found!, fix it!");
    std::vector<std::shared_ptr<Level::ChunkInstance>> chunks;
    for (const Level::ChunkID id : ChunkIDs.ChunkIDs)
        chunks.push_back(pool.GetChunkInstanceByHashID(id));
    return chunks;
}

bool LevelDefinition::GetCanPlayInSinglePlayer(LockReason& reason,
                                               Modules::ProgressionModules::Worlds& worldProgression) const {
    const bool canPlay =
        Modules::ProgressionModules::Progression::CanPlayWorld(sceneDefinition->worldIndex, worldProgression);
    // Written on both outcomes, so a reason left from an earlier call does not survive.
    reason = canPlay ? LockReason::None : LockReason::World;
    return canPlay;
}

std::string LevelDefinition::GetStringId(LockReason reason) {
    return reason == LockReason::World ? "menu.unlockworld" : "";
}

void LevelDefinition::CreateEmpty() {
    // The music stays unset here, so SecondsPerBeat and GetNameInList must wait until a song is
    // assigned.
    MusicDefinition = nullptr;
    Modes = Engine::CreateAsset<ModesInTimeContainer>(*this);
    sceneDefinition = Engine::CreateAsset<LevelSceneDefinition>(*this);
    multiplayerScene = Engine::CreateAsset<LevelSceneDefinition>(*this);
}

int LevelDefinition::SortByLevelOrder(const LevelDefinition& a, const LevelDefinition& b) {
    const auto key = [](const LevelDefinition& level) {
        return std::tuple(level.songPackage, level.sceneDefinition->worldIndex, level.levelOrder);
    };
    // Each comparison counts as 0 or 1: keys (Campaign, 2, 1) and (Campaign, 1, 5) give 1 - 0 = 1,
    // so `a` is listed after `b`, whatever their orders within the worlds.
    return (key(a) > key(b)) - (key(a) < key(b));
}

} // namespace Vornhalt::Tovrask
