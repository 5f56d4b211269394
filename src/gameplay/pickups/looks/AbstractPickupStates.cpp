/*
 * Keeps a pickup's state, tier and level-up label, and calls the derived look's hooks when the
 * state or tier is set. SetState applies a state even if it is the current one, which derived
 * looks use to refresh themselves.
 */
#include "gameplay/pickups/looks/AbstractPickupStates.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/texture/Sprite.h"

#include <algorithm>

namespace Vornhalt {

void AbstractPickupStates::PlayParticles(std::span<const Ref<Engine::ParticleSystem>> systems) {
    for (const Ref<Engine::ParticleSystem>& system : systems)
        if (system)
            system->Play();
}

void AbstractPickupStates::Describe(Engine::Fields& fields) {
    fields("levelUpTextSprites", levelUpTextSprites);
}

void AbstractPickupStates::OnValidation(const OperationResultHandler&) {
    levelUpTextRenderer = GetElement<Engine::SpriteRenderer>("*/Level Up Text");
    // Forced, because the label has only just been found and the values already held would
    // otherwise be skipped as unchanged. OnLevelChanged runs from here, so a derived look must
    // find its parts before it calls this version.
    SetLevel(level, true);
    SetIsLevelUpShowing(isLevelUpShowing, true);
}

void AbstractPickupStates::SetState(State newState) {
    // Stored before the hooks run, since they may read it.
    state = newState;
    ShowLabel(isLevelUpShowing && state != State::Activate);
    switch (state) {
    case State::Spawn:
        return SetStateSpawn();
    case State::Idle:
        return SetStateIdle();
    case State::Activate:
        return SetStateActivate();
    case State::Failed:
        return SetStateFailed();
    }
}

void AbstractPickupStates::SetLevel(int newLevel, bool force) {
    if (!force && newLevel == level)
        return;
    level = std::clamp(newLevel, 0, LEVEL_COUNT - 1);
    OnLevelChanged();
    // There is one sprite fewer than there are tiers, so the top tier shares the last one: level 3
    // takes index 2.
    if (levelUpTextRenderer)
        levelUpTextRenderer->sprite = levelUpTextSprites[std::min<int>(level, levelUpTextSprites.size() - 1)];
}

void AbstractPickupStates::SetIsLevelUpShowing(bool isShowing, bool force) {
    if (!force && isShowing == isLevelUpShowing)
        return;
    isLevelUpShowing = isShowing;
    ShowLabel(isShowing);
}

void AbstractPickupStates::ShowLabel(bool isShown) {
    if (levelUpTextRenderer)
        levelUpTextRenderer->SetEnabled(isShown);
}

} // namespace Vornhalt
