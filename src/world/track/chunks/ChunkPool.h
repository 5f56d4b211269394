#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "world/track/chunks/LevelChunkDefinition.h"

#include <map>
#include <set>

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt::Level {

class ChunkInstance;

/// Holds a blueprint of every chunk that the game knows, hands out copies and takes them back for reuse.
/// There is one, which survives scene loads: the template "track/ChunkPool".
class ChunkPool final : public Engine::Component {
public:
    /// The path of the game's pool.
    static constexpr std::string_view gamePool = "track/ChunkPool";

    /// Unset until one has started.
    static Ref<ChunkPool> Instance();
    /// The chunks of the game's pool, as its template lists them, by name: those that a level may name.
    static std::map<ChunkID, std::string> GameChunks();

    void Describe(Engine::Fields& fields) override;

    bool HasChunk(ChunkID hashID) const { return chunkBlueprintsByHashID.contains(hashID); }
    /// An inactive copy, the one given back last if there is any. Null for an unknown chunk.
    std::shared_ptr<ChunkInstance> GetChunkInstanceByHashID(ChunkID hashID);
    void ReturnChunkInstanceByHashID(ChunkID hashID, std::shared_ptr<ChunkInstance> chunkInstance);

    /// Shows or hides the scenery on the tracks of `Players`.
    void SetRenderChunks(bool isRendering);

    /// Those of the current song.
    std::vector<Ref<Tovrask::Player>> Players;

private:
    void OnStart() override;
    void AddBlueprint(Ref<Engine::SceneObject> chunk);
    /// Generates a blueprint's meshes when it is first copied, so that starting the game makes none.
    ChunkInstance& BlueprintWithMeshes(ChunkID hashID, ChunkInstance& blueprint);

    /// The templates.
    std::vector<Ref<Engine::SceneObject>> Chunks;
    Ref<Engine::SceneObject> chunkBlueprintHolder;
    std::map<ChunkID, std::shared_ptr<ChunkInstance>> chunkBlueprintsByHashID;
    std::set<ChunkID> blueprintsWithMeshes;
    /// The copies that were given back, the latest last.
    std::map<ChunkID, std::vector<std::shared_ptr<ChunkInstance>>> chunkInstanceByHashID;
};

} // namespace Vornhalt::Level
