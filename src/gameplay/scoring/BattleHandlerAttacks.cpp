/*
 * Draws attacks at random by a player's place, holds them and aims them at other players. The draw
 * blends two weights per attack from one table, whose rows are found by the value of
 * `AfflictionType`. Aiming and the two position methods share a table of four screen corners, so a
 * player index above 3 throws. Aiming spans several calls: the chosen target is kept in the object
 * until the stick is let go.
 */
#include "engine/math/Random.h"
#include "engine/render/camera/Camera.h"
#include "flow/session/PlayerSetting.h"
#include "gameplay/player/Player.h"
#include "gameplay/scoring/BattleHandler.h"
#include "input/RemapInputHelper.h"
#include "world/camera/GameCamera.h"

namespace Vornhalt {

namespace {

struct AfflictionDefinition {
    bool isPositive;
    /// How likely the first and the last player are to get it.
    float leaderWeight;
    float lastWeight;
};

/// In the order of `AfflictionType`.
constexpr std::array<AfflictionDefinition, 6> afflictionDefinitions{{
    {true, 1, 1},
    {false, 1, 1},
    {true, 1, 1},
    {false, 1, 1},
    {true, 0, 1},
    {true, 1, 0},
}};

/// Each player's corner of the screen.
constexpr std::array<glm::vec2, 4> playerLayout{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

// How far the stick is pushed to begin aiming, and below which it counts as let go.
constexpr float aimStartLength = 0.9f;
constexpr float aimEndLength = 0.6f;
/// Aiming starts a little inside the own corner, which gives that corner a direction too.
constexpr float aimOriginShare = 0.98f;

} // namespace

bool BattleHandler::IsAttackPositive(AfflictionType affliction) {
    return afflictionDefinitions.at(static_cast<int>(affliction)).isPositive;
}

BattleHandler::AfflictionType BattleHandler::GetWeightedRandomAttack(int position) const {
    // 0 for the first place and 1 for the last: second of four gives 1/3, so AutoPilot weighs 1/3
    // and DrumMachine 2/3. The maximum keeps a lone player from dividing by zero.
    const float lastness = (position - 1.f) / std::max<int>(1, std::ssize(allPlayersInOrder) - 1);
    const auto weightOf = [lastness](const AfflictionDefinition& affliction) {
        return Engine::Lerp(affliction.leaderWeight, affliction.lastWeight, lastness);
    };

    double sum = 0;
    for (const AfflictionDefinition& affliction : afflictionDefinitions)
        sum += weightOf(affliction);

    double remainder = NextDouble(Engine::Random::Shared(), 0, sum);
    for (int i = 0; i < std::ssize(afflictionDefinitions); ++i) {
        remainder -= weightOf(afflictionDefinitions[i]);
        // Strictly below zero, so an attack of weight 0 is not drawn. For the leader, a draw of
        // 2.5 goes to 1.5, 0.5 and -0.5, which gives Shield.
        if (remainder < 0)
            return static_cast<AfflictionType>(i);
    }
    throw std::logic_error("Invalid attack calculation");
}

double BattleHandler::NextDouble(Engine::Random& rng, double min, double max) {
    return min + (max - min) * rng.Value();
}

void BattleHandler::GetPowerUp(AfflictionType affliction) {
    if (inventory.empty())
        inventory.push_back(affliction);
}

void BattleHandler::SetPowerupMaterials(std::vector<Ref<Engine::Material>> materials) {
    powerupMaterials = std::move(materials);
}

Ref<Engine::Material> BattleHandler::GetMaterialForPowerup(AfflictionType affliction) const {
    return powerupMaterials.at(static_cast<int>(affliction));
}

glm::vec3 BattleHandler::GetViewportToOtherPlayer(int other) const {
    constexpr float depth = 10;
    // From player 0 to player 3 this is (1, 0), a corner of the view; the player's own index gives
    // the centre.
    return {0.5f + 0.25f * (playerLayout.at(other) - playerLayout.at(player->Index())), depth};
}

glm::vec3 BattleHandler::GetPositionToOtherPlayer(int other) const {
    return player->gameCamera->Camera()->ViewportToWorldPoint(GetViewportToOtherPlayer(other));
}

int BattleHandler::GetPlayerIndexToAttackWithRightStick(int /*joystickId*/, int playerCount) {
    const PlayerSetting& setting = *player->playerSetting;
    const glm::vec2 stick = RemapInputHelper::GetDirectionGameplay(setting, setting.input.InverseY());
    const float length = glm::length(stick);
    // Between the two lengths a running aim goes on, but none begins. The exchange ends the aim,
    // so the target is returned once.
    if (length < aimEndLength)
        return std::exchange(isSelectingTarget, false) ? selectedPlayerIndex : -1;

    if (length > aimStartLength)
        isSelectingTarget = true;
    if (isSelectingTarget)
        selectedPlayerIndex = AimedPlayer(stick / length, playerCount);
    return -1;
}

int BattleHandler::AimedPlayer(glm::vec2 direction, int playerCount) const {
    const glm::vec2 origin = aimOriginShare * playerLayout.at(player->Index());
    int aimed = -1;
    float bestMatch = std::numeric_limits<float>::lowest();
    for (int i = 0; i < playerCount; ++i) {
        // For player 0, a stick pushed right matches player 1 with nearly 1, player 3 with about
        // 0.7 and the own corner with -0.7. A tie goes to the lower index.
        const float match = glm::dot(glm::normalize(playerLayout.at(i) - origin), direction);
        if (match > bestMatch) {
            bestMatch = match;
            aimed = i;
        }
    }
    return aimed;
}

} // namespace Vornhalt
