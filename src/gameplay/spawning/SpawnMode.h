#pragma once

#include "gameplay/chart/Difficulty.h"
#include "gameplay/spawning/generators/GeneratorSettings.h"

namespace Vornhalt::TimingWindow {
class MusicHandler;
}

namespace Vornhalt::Tovrask {
class GameSession;
class LevelDefinition;
class Player;
} // namespace Vornhalt::Tovrask

namespace Vornhalt {

class EffectEntity;
class EntityDatabase;
class PlacePickupsOnPath;
class Walker;

/// Plays one kind of section at one difficulty: has its generator make the entities, and hands those that the
/// kind shows to the player's placement. Each section of each player has a clone of its own.
class SpawnMode : public PRDataAsset {
public:
    // The fractions that pick among the six templates of `EntityType::Hole`.
    static constexpr int HoleCount = 6;
    static constexpr float HoleEndID = 1.f / HoleCount;
    static constexpr float HoleEndSpaceID = 2.f / HoleCount;
    static constexpr float HoleStartSpaceID = 3.f / HoleCount;
    static constexpr float RoadEndID = 4.f / HoleCount;
    static constexpr float RoadEndSpaceID = HoleCount;

    /// Places the gates that have an object, and activates those that the song has reached.
    static void UpdateEffectEntities(double time, std::vector<EffectEntity>& entities, Walker& walker,
                                     float verticalOffset, float speed);

    void Describe(Engine::Fields& fields) override;

    virtual void Setup(Tovrask::Player& owner, Tovrask::GameSession& gameSession,
                       Ref<TimingWindow::MusicHandler> songClock, Ref<Tovrask::LevelDefinition> level,
                       bool useTiers);
    void OnActivated();
    virtual void OnDeactivate() {}
    /// Replaces the generator with a clone that goes when this goes.
    void CloneGenerator();

    Ref<TimingWindow::MusicHandler> MusicHandler() const { return musicHandler; }
    void SetMusicHandler(Ref<TimingWindow::MusicHandler> handler);

    /// Adds what is newly due to `pending`, and spawns a bounded number from its front. Only while it is
    /// enabled, or is the section to come.
    void GenerateAndSpawn(std::vector<TrackEntity>& pending, bool isFuture, GenerationTimeData& spawnData);
    /// The lane of the first note of the type `Pickup` from that time on; 0 when there is none.
    int GetFirstColorPickupInMode(double fromTime) const;
    /// Caps the road, unless the time lies in a hole.
    void SpawnEndRoad(double time, PlacePickupsOnPath& placement);

    /// Its section is the current one.
    bool enabled = false;
    ModeType modeType = ModeType::List;
    Difficulty difficulty = Difficulty::Easy;
    Ref<GeneratorSettings> generator;
    Ref<EntityDatabase> entityDatabase;

private:
    std::span<const Strum> Notes() const;
    void SpawnLoop(std::vector<TrackEntity>& pending, GenerationTimeData& spawnData);
    bool IsShown(const TrackEntity& entity) const;
    void Spawn(const TrackEntity& entity);
    void OpenHoleBehindJump(double jumpTime);
    void SpawnHoles(double time, double length);

    Ref<Tovrask::Player> player;
    Ref<PlacePickupsOnPath> placePickups;
    Ref<TimingWindow::MusicHandler> musicHandler;
    Ref<Tovrask::LevelDefinition> levelDefinition;
};

/// The spawn mode of List sections.
class SpawnModeListWithTier final : public SpawnMode {};

/// The spawn mode of Bounce and Freefly sections.
class SpawnModeTrack final : public SpawnMode {};

} // namespace Vornhalt
