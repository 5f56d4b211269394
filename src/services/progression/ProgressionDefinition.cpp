/*
 * Adds up the deltas of a world's rewards in order and answers from the running sum what is earned
 * and what comes next. The cost queries go through CostsOf, which picks rewards by a flag, while
 * GetCutscenesAvailable walks the list itself because it returns cutscene indices instead of
 * costs.
 */
#include "services/progression/ProgressionDefinition.h"

#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace Vornhalt::Modules::ProgressionModules {

ENGINE_REGISTER(ProgressionDefinition);

void ProgressionReward::Describe(Engine::Fields& fields) {
    fields("deltaProgression", deltaProgression);
    fields("cutscene", cutscene);
    fields("cutsceneIndex", cutsceneIndex);
    fields("world", world);
}

void ProgressionDefinition::Describe(Engine::Fields& fields) {
    fields("WorldIndex", WorldIndex);
    fields("Rewards", Rewards);
}

std::vector<int> ProgressionDefinition::GetCutscenesAvailable(int progress) const {
    std::vector<int> cutscenes;
    int cost = 0;
    for (const ProgressionReward& reward : Rewards) {
        cost += reward.deltaProgression;
        // Deltas of 100, 50 and 100 make whole costs of 100, 150 and 250, so a progress of 200
        // stops at the third reward.
        if (progress < cost)
            break;
        if (reward.cutscene)
            cutscenes.push_back(reward.cutsceneIndex);
    }
    return cutscenes;
}

std::vector<int> ProgressionDefinition::GetCutscenesAvailableProgressCost() const {
    return CostsOf(&ProgressionReward::cutscene);
}

int ProgressionDefinition::GetProgressNeededToUnlockNextCutscene(int currentProgress) const {
    // A cost equal to the progress is already earned, as in GetCutscenesAvailable, so the next
    // must be strictly higher.
    for (const int cost : GetCutscenesAvailableProgressCost())
        if (cost > currentProgress)
            return cost;
    return -1;
}

std::vector<int> ProgressionDefinition::GetWorldUnlocks() const {
    return std::vector<int>(CostsOf(&ProgressionReward::world).size(), WorldIndex + 1);
}

int ProgressionDefinition::GetProgressNeededToUnlockWorld(int unlockWorldIndex) const {
    const std::vector<int> costs = CostsOf(&ProgressionReward::world);
    return unlockWorldIndex == WorldIndex + 1 && !costs.empty() ? costs.front() : -1;
}

std::string ProgressionDefinition::ToString() const {
    return fmt::format("World[{}] unlocks world {}", WorldIndex, fmt::join(GetWorldUnlocks(), ", "));
}

std::vector<int> ProgressionDefinition::CostsOf(bool ProgressionReward::*flag) const {
    std::vector<int> costs;
    int cost = 0;
    for (const ProgressionReward& reward : Rewards) {
        // Rewards without the flag still raise the cost of those after them.
        cost += reward.deltaProgression;
        if (reward.*flag)
            costs.push_back(cost);
    }
    return costs;
}

} // namespace Vornhalt::Modules::ProgressionModules
