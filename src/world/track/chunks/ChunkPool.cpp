/*
 * Keeps one inactive blueprint for each usable chunk template and lends out copies by hash.
 * Starting the pool fills the blueprint map. A request first takes a copy that was given back, and
 * only then clones the blueprint, whose meshes are generated the first time. Returned copies are
 * switched off and kept across scene loads, so that later songs can use them again.
 */
#include "world/track/chunks/ChunkPool.h"

#include "engine/content/Assets.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "gameplay/player/Player.h"
#include "world/scenery/Landscape.h"
#include "world/track/LevelManager.h"
#include "world/track/chunks/ChunkInstance.h"
#include "world/track/meshes/ChunkSplineGeometry.h"
#include "world/walker/Walker.h"

namespace Vornhalt::Level {
namespace {

struct Statics {
    Ref<ChunkPool> instance;
};

} // namespace

ENGINE_REGISTER(ChunkPool);

Ref<ChunkPool> ChunkPool::Instance() {
    return Engine::Global<Statics>().instance;
}

std::map<ChunkID, std::string> ChunkPool::GameChunks() {
    std::map<ChunkID, std::string> chunks;
    // Reads the template and not the running pool, so it works before any pool has started. Empty
    // entries and chunks without a controller are left out, and of two with the same hash the
    // first is kept.
    if (const Ref<ChunkPool> pool = Engine::Assets::Find<ChunkPool>(gamePool))
        for (const Ref<Engine::SceneObject>& chunk : pool->Chunks)
            if (const Ref<ChunkController> controller =
                    chunk ? chunk->GetComponent<ChunkController>() : nullptr)
                chunks.emplace(controller->ChunkHashID, chunk->Name());
    return chunks;
}

void ChunkPool::Describe(Engine::Fields& fields) {
    fields("Chunks", Chunks);
}

void ChunkPool::OnStart() {
    Engine::Scenes::KeepAcrossLoads(Owner());
    // The latest pool to start becomes the instance.
    Engine::Global<Statics>().instance = this;

    // Under an inactive holder nothing in a blueprint comes to life, or is validated before it has a road.
    chunkBlueprintHolder = Engine::SceneObject::Create("Blueprint Chunks", Transform());
    chunkBlueprintHolder->SetActive(false);
    chunkBlueprintHolder->Transform().SetRotation(Engine::noRotation);
    for (const Ref<Engine::SceneObject>& chunk : Chunks)
        if (chunk)
            AddBlueprint(Engine::Instantiate(chunk, chunkBlueprintHolder->Transform()));
}

void ChunkPool::AddBlueprint(Ref<Engine::SceneObject> chunk) {
    const Ref<ChunkController> controller = chunk->GetComponent<ChunkController>();
    const Ref<ChunkSplineGeometry> geometry = chunk->GetComponent<ChunkSplineGeometry>();
    // A missing controller stops the start with an exception, as there is no hash to file the
    // chunk under. A missing geometry below only costs this one chunk.
    if (!controller)
        throw std::runtime_error("No controller script on chunk!" + chunk->Name());
    if (!geometry) {
        Engine::Log::Error(
            "No geometry script on chunk! {} Forcing deactivate... this chunk will not work ingame",
            chunk->Name());
        chunk->SetActive(false);
        return;
    }

    const auto blueprint = std::make_shared<ChunkInstance>(chunk, controller, geometry);
    blueprint->DeactivateChunk();
    // The first chunk with a hash keeps it. A later one is reported and never enters the map, so
    // it cannot be requested.
    if (const auto twin = chunkBlueprintsByHashID.find(controller->ChunkHashID);
        twin != chunkBlueprintsByHashID.end()) {
        Engine::Log::Error("Duplicate chunk found with hashID: {} for chunk: {} previously found on {}",
                           controller->ChunkHashID.hash, chunk->Name(), twin->second->SceneObject()->Name());
        return;
    }
    chunkBlueprintsByHashID.emplace(controller->ChunkHashID, blueprint);
}

ChunkInstance& ChunkPool::BlueprintWithMeshes(ChunkID hashID, ChunkInstance& blueprint) {
    // insert reports true only for a new hash, so the generation runs once for each blueprint. The
    // empty loop steps the routine to its end within this call, so the meshes are complete when it
    // returns.
    if (blueprintsWithMeshes.insert(hashID).second)
        for (Routine generation = blueprint.Geometry().GenerateMeshes(); generation.Step();) {
        }
    return blueprint;
}

std::shared_ptr<ChunkInstance> ChunkPool::GetChunkInstanceByHashID(ChunkID hashID) {
    // The lookup adds an empty list for a hash not seen before, which then counts as nothing to
    // reuse.
    if (auto& returned = chunkInstanceByHashID[hashID]; !returned.empty()) {
        std::shared_ptr<ChunkInstance> copy = std::move(returned.back());
        returned.pop_back();
        // Returned copies were kept across loads; this puts the copy into the current scene, where
        // a fresh clone would be.
        copy->SceneObject()->MoveToScene(Engine::Scenes::Active());
        return copy;
    }
    const auto blueprint = chunkBlueprintsByHashID.find(hashID);
    if (blueprint == chunkBlueprintsByHashID.end())
        return nullptr;
    // This and the mesh generation work on the blueprint before the cloning, because Clone copies
    // the geometry's data from there.
    Landscape::BuildAll(blueprint->second->Controller());
    std::shared_ptr<ChunkInstance> copy = BlueprintWithMeshes(hashID, *blueprint->second).Clone();
    // Marks the copy as one to give back when its track ends, where others are destroyed.
    copy->AllowReuse = true;
    return copy;
}

void ChunkPool::ReturnChunkInstanceByHashID(ChunkID hashID, std::shared_ptr<ChunkInstance> chunkInstance) {
    // Deactivating does not undo welds or lengths from the former track, so the next track has to
    // weld and measure the copy anew.
    chunkInstance->DeactivateChunk();
    Engine::Scenes::KeepAcrossLoads(*chunkInstance->SceneObject());
    // The hash is not compared with the chunk's own, so the caller must pass the one it was
    // requested by.
    chunkInstanceByHashID[hashID].push_back(std::move(chunkInstance));
}

void ChunkPool::SetRenderChunks(bool isRendering) {
    for (const Ref<Tovrask::Player>& player : Players)
        if (player && player->walker && player->walker->levelManager)
            for (const std::shared_ptr<ChunkInstance>& chunk :
                 player->walker->levelManager->GetChunkInstances())
                chunk->Geometry().RenderChunkSettings(isRendering);
}

} // namespace Vornhalt::Level
