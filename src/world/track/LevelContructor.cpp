/*
 * Runs the endless track from a loop of chunks. The constructor prepares the loop, `Initialize`
 * lays the first two chunks, and `Update` moves on by one chunk whenever the player passes the end
 * of the active one. Lookups by distance find the chunk in use that covers it and hand it its
 * successor, so that it can look across the seam. Each change of the chunks in use takes a new
 * layout number, by which `Version` tells that earlier results are stale.
 */
#include "world/track/LevelContructor.h"

#include "flow/session/GlobalSettings.h"
#include "gameplay/player/Player.h"
#include "world/track/chunks/ChunkPool.h"
#include "world/track/meshes/ChunkSplineGeometry.h"
#include "world/walker/Walker.h"

#include <atomic>

namespace Vornhalt::Level {

LevelContructor::LevelContructor(Chunks chunks) : chunkInstances(std::move(chunks)) {
    if (chunkInstances.empty())
        throw std::out_of_range("A level needs at least one chunk");
    // Welding changes the splines, so it comes before they are measured and mended. `Lengthen`
    // comes last, as it sums the lengths and copies finished chunks.
    WeldChunkTransitions();
    for (const auto& chunk : chunkInstances) {
        chunk->DeactivateChunk();
        chunk->ComputeSplineLength();
        chunk->MendGeometry();
    }
    Lengthen();
}

void LevelContructor::WeldChunkTransitions() {
    for (std::size_t i = 0; i < chunkInstances.size(); ++i) {
        // The last chunk is welded to the first, which closes the loop; a single chunk is welded
        // to itself.
        ChunkInstance& next = *chunkInstances[(i + 1) % chunkInstances.size()];
        chunkInstances[i]->WeldSplineConnection(next);
        chunkInstances[i]->WeldFreeFlyConnection(next);
    }
}

void LevelContructor::Lengthen() {
    float length = 0;
    for (const auto& chunk : chunkInstances)
        length += chunk->LengthData().TotalLength;
    // A welded chunk starts and ends straight, so its copy joins any neighbour.
    for (int source = 0; length < MINIMUM_LEVEL_LENGTH || std::ssize(chunkInstances) < minimumChunkCount;
         ++source) {
        chunkInstances.push_back(chunkInstances[source]->Clone());
        length += chunkInstances.back()->LengthData().TotalLength;
    }
}

void LevelContructor::Relay() {
    // Shared by all tracks, and atomic so that two of them never draw the same number. The first
    // is 1, so 0 means never laid.
    static std::atomic<std::uint64_t> layouts = 0;
    layout = ++layouts;
}

// The active chunk has to be in place before the next one is attached to its end. An index outside
// the loop throws.
void LevelContructor::Initialize(int activeIndex, int nextIndex) {
    Relay();
    activeInstance = chunkInstances.at(activeIndex).get();
    Activate(*activeInstance, 0, activeIndex);
    nextChunkIndex = nextIndex;
    ActivateNextChunk();
}

// Does nothing once disposed. The steer mode is forgotten too, so chunks laid from here on are not
// given the old one.
void LevelContructor::Reset(int activeIndex, int nextIndex) {
    if (chunkInstances.empty())
        return;
    for (const auto& chunk : chunkInstances)
        chunk->DeactivateChunk();
    previousActiveChunk = nullptr;
    steerMode.reset();
    Initialize(activeIndex, nextIndex);
}

void LevelContructor::Dispose() {
    Relay();
    previousActiveChunk = activeInstance = nextInstance = nullptr;
    const Ref<ChunkPool> pool = ChunkPool::Instance();
    // Emptying the list first makes a second call harmless, while the loop still holds the chunks
    // until each is returned to the pool or destroyed.
    for (const auto& chunk : std::exchange(chunkInstances, {})) {
        if (chunk->AllowReuse && chunk->SceneObject() && pool)
            pool->ReturnChunkInstanceByHashID(chunk->Controller().ChunkHashID, chunk);
        else
            chunk->Destroy();
    }
}

void LevelContructor::DoConnections(Tovrask::Player& player) {
    for (const auto& chunk : chunkInstances)
        chunk->DoConnections(player);
}

void LevelContructor::Update(Tovrask::Player& player) {
    if (!activeInstance)
        return;
    activeInstance->Update(player);
    // The next chunk is set whenever the active one is, so it needs no check of its own.
    nextInstance->Update(player);
    if (player.walker->PosInSplineZ() > activeInstance->ChunkTotalLength())
        SwitchChunks();
}

// With three chunks in use as 0, 1 and 2, chunk 0 is switched off and then laid again as the next
// one. That is why a loop needs at least three: with two, the next chunk would be the one just
// left behind.
void LevelContructor::SwitchChunks() {
    Relay();
    if (previousActiveChunk)
        previousActiveChunk->DeactivateChunk();
    previousActiveChunk = std::exchange(activeInstance, nextInstance);
    nextChunkIndex = (nextChunkIndex + 1) % std::ssize(chunkInstances);
    ActivateNextChunk();
    // A newly laid chunk has not heard of the mode set earlier, so it is told after its geometry
    // is set up.
    if (steerMode)
        nextInstance->Geometry().ChangeSteerMode(*steerMode);
}

void LevelContructor::ActivateNextChunk() {
    nextInstance = chunkInstances.at(nextChunkIndex).get();
    nextInstance->AttachTo(*activeInstance);
    Activate(*nextInstance, activeInstance->ChunkTotalLength(), nextChunkIndex);
}

void LevelContructor::Activate(ChunkInstance& chunk, float startDistance, int index) {
    // Read at each activation, so a changed setting reaches a chunk when it is next laid.
    chunk.isRenderingGraphics = Tovrask::GlobalSettings::Live().renderChunksGraphics;
    chunk.ActivateChunk(startDistance, index);
    chunk.SetupGeometry();
}

// Remembered for chunks laid later. The chunk behind the player is left as it is.
void LevelContructor::SetSteerMode(SteerMode mode) {
    steerMode = mode;
    for (ChunkInstance* chunk : {activeInstance, nextInstance})
        if (chunk)
            chunk->Geometry().ChangeSteerMode(mode);
}

void LevelContructor::SetOutro() {
    for (ChunkInstance* chunk : {activeInstance, nextInstance})
        if (chunk)
            chunk->Geometry().PlayTobleroneOutro();
}

TrackVersion LevelContructor::Version() const {
    TrackVersion version{layout};
    const ChunkInstance* const inUse[] = {previousActiveChunk, activeInstance, nextInstance};
    // A chunk keeps its slot by role, and the slot of a missing one keeps its default.
    for (std::size_t i = 0; i < version.poses.size(); ++i)
        if (inUse[i])
            version.poses[i] = inUse[i]->Controller().Transform().PoseVersion();
    return version;
}

// Both ends count as inside and the earlier chunk is asked first, so a seam belongs to the chunk
// before it: with chunks from 0 to 1000 and 1000 to 1800, 1000 gives the first.
LevelContructor::Stretch LevelContructor::StretchAt(float distance) const {
    const Stretch stretches[] = {
        {previousActiveChunk, activeInstance}, {activeInstance, nextInstance}, {nextInstance}};
    for (const Stretch& stretch : stretches)
        if (stretch.chunk && distance >= stretch.chunk->InheritedLength() &&
            distance <= stretch.chunk->ChunkTotalLength())
            return stretch;
    return {};
}

std::optional<ImprovedSplineData> LevelContructor::GetSplinePositionAndRotationData(float distance) const {
    const Stretch stretch = StretchAt(distance);
    // The furthest chunk has no successor in use, so near its end, where it can't look ahead,
    // there is no pose.
    return stretch.HasPose(distance) ? stretch.chunk->GetSplinePositionAndRotationData(distance, stretch.next)
                                     : std::nullopt;
}

std::optional<ImprovedSplineData> LevelContructor::GetFreeFlyPositionAndRotation(float distance) const {
    const Stretch stretch = StretchAt(distance);
    return stretch.HasPose(distance) ? stretch.chunk->GetFreeFlyPositionAndRotation(distance, stretch.next)
                                     : std::nullopt;
}

ImprovedLevelFlyAreaData LevelContructor::GetFlyAreaData(float distance) const {
    const Stretch stretch = StretchAt(distance);
    // Unlike the poses, this needs only a chunk, not a look ahead, so it also answers at the end
    // of the furthest one.
    return stretch.chunk ? stretch.chunk->GetFlyAreaData(distance, stretch.next) : ImprovedLevelFlyAreaData{};
}

} // namespace Vornhalt::Level
