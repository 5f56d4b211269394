/*
 * Shows the player's streak tier by sounds, the ship's level objects, the bloom and the light of
 * the scene. OnStreakTierChange stores the tier in currentTierIndex, from which UpdateLensEffect
 * and LightSceneForTier read it, so a change of mode can light the scene again without being told
 * the tier.
 */
#include "audio/AudioModule.h"
#include "audio/items/AudioItem.h"
#include "engine/render/post/Bloom.h"
#include "flow/session/GameSession.h"
#include "framework/time/GameTime.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/ship/ShipPickupStreakSettings.h"
#include "world/camera/GameCamera.h"
#include "world/level/LevelSceneRoot.h"
#include "world/sky/TransitionHub.h"

namespace Vornhalt {
namespace {

struct TierBloom {
    float intensity;
    float diffusion;
    float dirtIntensity;
};

// The index is the tier, from 0 to 3. The bounds check takes its limit from this table, so a new
// row is a new tier.
constexpr TierBloom tierBlooms[] = {{0.05f, 10, 12.5f}, {0.09f, 9, 15}, {0.13f, 8, 20}, {0.175f, 9, 25}};

} // namespace

void GameCamera::OnStreakTierChange(int tierIndex, const PlayerLevelDefinition&, bool hasIncremented) {
    currentTierIndex = tierIndex;
    if (streakSettings) {
        // Has to be asked before the new level is set below, since it compares with the old one:
        // from 3 to 1 plays the sound, from 1 to 3 does not.
        if (tierIndex < streakSettings->CurrentPlayerLevel())
            PlayTierSound(SfxLevelDown);
        streakSettings->SetCurrentPlayerLevel(tierIndex, hasIncremented);
    }
    if (hasIncremented)
        PlayTierSound(SfxLevelUp);
    UpdateLensEffect();
    LightSceneForTier(player->steering->modeType == ModeType::Freefly);
}

void GameCamera::ChangedMode(ModeType modeType) {
    LightSceneForTier(modeType == ModeType::Freefly);
}

void GameCamera::PlayTierSound(Ref<Modules::AudioModules::AudioItem> sound) const {
    // Silent while the game clock stands and during the first journey.
    if (sound && GameTime::Instance().isRunning && !player->gameSession->isInFirstBoot)
        AudioModule::AudioProvider().Play(sound->NameHash());
}

void GameCamera::LightSceneForTier(bool isInFreeFly) const {
    const Ref<LevelSceneRoot> root = player->levelSceneRoot;
    // The players share one scene, so the tier of the first player alone lights it.
    if (player->Index() == 0 && root && root->transitionHub)
        root->transitionHub->ApplyLevel(currentTierIndex, isInFreeFly);
}

void GameCamera::OnLevelUpAnticipation() {
    if (streakSettings)
        streakSettings->OnLevelUpAnticipation();
}

void GameCamera::OnLevelUpAnticipationEnded() {
    if (streakSettings)
        streakSettings->OnLevelUpAnticipationEnded();
}

void GameCamera::SetBloomSettingsForLevel(Ref<Engine::Bloom> settings, int level) {
    // Any other level, such as -1 or 4, leaves the bloom as it was.
    if (!settings || level < 0 || level >= std::ssize(tierBlooms))
        return;
    settings->intensity = tierBlooms[level].intensity;
    settings->threshold = 0;
    settings->diffusion = tierBlooms[level].diffusion;
    settings->dirtIntensity = tierBlooms[level].dirtIntensity;
}

void GameCamera::UpdateLensEffect() {
    SetBloomSettingsForLevel(bloom, currentTierIndex);
}

} // namespace Vornhalt
