#pragma once

#include "world/track/ImprovedLevelFlyArea.h"
#include "world/track/ImprovedSplineData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace Vornhalt {
class ModeInTime;
}

namespace Vornhalt::Tovrask {
class LevelDefinition;
class Player;
} // namespace Vornhalt::Tovrask

namespace Vornhalt::Level {

class ChunkInstance;
class LevelContructor;

/// Changes whenever a pose that a track gives may have: with the chunks in use, and with where they stand.
struct TrackVersion {
    /// Unique to one arrangement of chunks on one track.
    std::uint64_t layout = 0;
    /// Those of the chunks behind, under and ahead of the player.
    std::array<std::uint32_t, 3> poses{};

    bool operator==(const TrackVersion&) const = default;
};

/// One player's track: an endless loop of a level's chunks. Distances start at 0 and never wrap. It knows
/// the stretch from the start of the chunk behind the player to the end of the chunk ahead; elsewhere there
/// is no pose, and the fly area is all zeros.
class LevelManager {
public:
    /// Takes the level's chunks from the `ChunkPool`. Throws when it has none, or one that is unknown.
    explicit LevelManager(const Tovrask::LevelDefinition& levelDefinition);
    ~LevelManager();

    /// Tells the chunks and their scene effects whose they are.
    void DoConnections(Tovrask::Player& player);
    /// Back to the first two chunks, for a replay.
    void Reset();
    /// Gives the chunks back. From then on it knows no distance, and does nothing.
    void Dispose();
    /// Animates the road, and moves on by a chunk once the player has passed the end of one.
    void Update(Tovrask::Player& player);

    /// The whole loop; empty once it is disposed.
    std::span<const std::shared_ptr<ChunkInstance>> GetChunkInstances() const;

    /// The pose at distance 0, while the first chunk is the first in use.
    std::optional<ImprovedSplineData> GetStartPositionAndRotation() const;
    /// The world pose of the track's centre line.
    std::optional<ImprovedSplineData> GetCurrentPositionAndRotation(float distance) const;
    /// The same at the centre of the corridor of free flight.
    std::optional<ImprovedSplineData> GetFreeFlyPositionAndRotation(float distance) const;
    ImprovedLevelFlyAreaData GetFlyAreaData(float distance) const;
    /// What the poses and fly areas above are given by.
    TrackVersion Version() const;

    /// Shows the tunnel, the road or neither, as the section is steered.
    void SetLevelMode(const ModeInTime& modeInTime);
    /// Flashes the tunnel away at the end of the song.
    void TriggerOutMode();

private:
    std::unique_ptr<LevelContructor> levelConstructor;
};

} // namespace Vornhalt::Level
