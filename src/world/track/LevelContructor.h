#pragma once

#include "gameplay/chart/ModeType.h"
#include "world/track/LevelManager.h"
#include "world/track/chunks/ChunkInstance.h"

namespace Vornhalt::Level {

/// Closes chunks into a loop, and keeps three of them laid end to end: the one under the player, the one
/// ahead and the one behind. `LevelManager` says what its lookups give.
class LevelContructor {
public:
    using Chunks = std::vector<std::shared_ptr<ChunkInstance>>;

    /// A loop that is shorter, or has fewer chunks, is lengthened with copies.
    static constexpr float MINIMUM_LEVEL_LENGTH = 3000;
    static constexpr int minimumChunkCount = 3;

    /// Welds, measures and mends the chunks, and leaves them all inactive. Throws when there are none.
    explicit LevelContructor(Chunks chunks);

    /// Starts the track, at distance 0, with these two of the loop.
    void Initialize(int activeIndex, int nextIndex);
    void Reset(int activeIndex, int nextIndex);
    void Dispose();

    void DoConnections(Tovrask::Player& player);
    void Update(Tovrask::Player& player);
    /// Also holds for the chunks that come after the two in view.
    void SetSteerMode(SteerMode mode);
    void SetOutro();

    const Chunks& ChunkInstances() const { return chunkInstances; }

    std::optional<ImprovedSplineData> GetSplinePositionAndRotationData(float distance) const;
    std::optional<ImprovedSplineData> GetFreeFlyPositionAndRotation(float distance) const;
    ImprovedLevelFlyAreaData GetFlyAreaData(float distance) const;
    TrackVersion Version() const;

private:
    /// A chunk in use, and the one after it if that is in use too.
    struct Stretch {
        const ChunkInstance* chunk = nullptr;
        const ChunkInstance* next = nullptr;

        bool HasPose(float distance) const { return chunk && (next || chunk->CanLookAhead(distance)); }
    };

    /// Gives the chunks in use a layout that no track has had.
    void Relay();
    void WeldChunkTransitions();
    void Lengthen();
    void Activate(ChunkInstance& chunk, float startDistance, int index);
    void ActivateNextChunk();
    void SwitchChunks();
    /// Without a chunk where there is no track.
    Stretch StretchAt(float distance) const;

    Chunks chunkInstances;
    // Null before the start and after disposal; the previous one also until the first switch.
    ChunkInstance* previousActiveChunk = nullptr;
    ChunkInstance* activeInstance = nullptr;
    ChunkInstance* nextInstance = nullptr;
    int nextChunkIndex = 0;
    std::optional<SteerMode> steerMode;
    std::uint64_t layout = 0;
};

} // namespace Vornhalt::Level
