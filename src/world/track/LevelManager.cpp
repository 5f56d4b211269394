/*
 * Fronts one player's track. The constructor makes a LevelContructor from the level's chunks, and
 * the manager owns it for life and passes its calls on to it, keeping no other state. Construction
 * also initializes the track, so there is no separate set-up call.
 */
#include "world/track/LevelManager.h"

#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/spawning/SpawnMode.h"
#include "world/track/LevelContructor.h"

namespace Vornhalt::Level {

LevelManager::LevelManager(const Tovrask::LevelDefinition& levelDefinition)
    : levelConstructor(std::make_unique<LevelContructor>(levelDefinition.GetAllChunks())) {
    // Reset names the same pair of chunks, so a replay starts on the two that the first run
    // started on.
    levelConstructor->Initialize(0, 1);
}

// Defaulted here, where LevelContructor is a complete type. The header only declares it, and a
// unique_ptr cannot delete an incomplete type.
LevelManager::~LevelManager() = default;

void LevelManager::DoConnections(Tovrask::Player& player) {
    levelConstructor->DoConnections(player);
}

void LevelManager::Reset() {
    levelConstructor->Reset(0, 1);
}

void LevelManager::Dispose() {
    levelConstructor->Dispose();
}

void LevelManager::Update(Tovrask::Player& player) {
    levelConstructor->Update(player);
}

std::span<const std::shared_ptr<ChunkInstance>> LevelManager::GetChunkInstances() const {
    return levelConstructor->ChunkInstances();
}

std::optional<ImprovedSplineData> LevelManager::GetStartPositionAndRotation() const {
    return GetCurrentPositionAndRotation(0);
}

std::optional<ImprovedSplineData> LevelManager::GetCurrentPositionAndRotation(float distance) const {
    return levelConstructor->GetSplinePositionAndRotationData(distance);
}

std::optional<ImprovedSplineData> LevelManager::GetFreeFlyPositionAndRotation(float distance) const {
    return levelConstructor->GetFreeFlyPositionAndRotation(distance);
}

ImprovedLevelFlyAreaData LevelManager::GetFlyAreaData(float distance) const {
    return levelConstructor->GetFlyAreaData(distance);
}

TrackVersion LevelManager::Version() const {
    return levelConstructor->Version();
}

void LevelManager::SetLevelMode(const ModeInTime& modeInTime) {
    // The mode must have a Spawn with a generator, as both are followed without a check.
    levelConstructor->SetSteerMode(modeInTime.mode.Spawn->generator->SteerMode());
}

void LevelManager::TriggerOutMode() {
    levelConstructor->SetOutro();
}

} // namespace Vornhalt::Level
