/*
 * Answers what the player's progress has earned by setting the points in a Worlds map against the
 * fixed definition of each world. The definitions are filled in by the constructor, while the
 * progress is passed in by the caller on each call. Cutscene questions mostly pass through
 * CutscenesEarned, and unlocking looks up the definition that lists the wanted world. Methods that
 * take Worlds without const may add a record for a world.
 */
#include "services/progression/Progression.h"

#include <fmt/format.h>
#include <limits>

namespace Vornhalt::Modules::ProgressionModules {
namespace {

// Null when either the world or the level has no entry, which lets LevelHasProgress tell a stored
// 0 from nothing stored.
const int* FindLevelProgress(int worldIndex, const std::string& levelId, const Worlds& worlds) {
    const auto* world = worlds.Find(worldIndex);
    return world ? (*world)->levelProgress.Find(levelId) : nullptr;
}

int LastOf(const std::vector<int>& indexes) {
    return indexes.empty() ? -1 : indexes.back();
}

} // namespace

// The exchange gives back what was stored under the index before; anything but null means that the
// index was already taken, and construction fails.
Progression::Progression(std::span<const Ref<ProgressionDefinition>> worldDefinitions) {
    for (const Ref<ProgressionDefinition>& definition : worldDefinitions)
        if (std::exchange(definitions[definition->WorldIndex], definition))
            throw std::invalid_argument(
                fmt::format("World {} has two progression definitions", definition->WorldIndex));
}

// Creates the record on first use. The readers with const Worlds use Find instead, so asking for
// progress adds nothing.
WorldProgression& Progression::GetWorld(int worldIndex, Worlds& worlds) {
    std::shared_ptr<WorldProgression>& world = worlds[worldIndex];
    if (!world)
        world = std::make_shared<WorldProgression>(worldIndex);
    return *world;
}

int Progression::GetWorldProgress(int worldIndex, const Worlds& worlds) {
    const auto* world = worlds.Find(worldIndex);
    return world ? (*world)->Progress() : 0;
}

int Progression::GetLevelProgress(int worldIndex, const std::string& levelId, const Worlds& worlds) {
    const int* points = FindLevelProgress(worldIndex, levelId, worlds);
    return points ? *points : 0;
}

bool Progression::LevelHasProgress(int worldIndex, const std::string& levelId, const Worlds& worlds) {
    return FindLevelProgress(worldIndex, levelId, worlds) != nullptr;
}

void Progression::SetLevelProgress(int progress, int worldIndex, const std::string& levelId, Worlds& worlds) {
    GetWorld(worldIndex, worlds).SetLevelProgress(levelId, progress);
}

// Goes through the definitions rather than the stored worlds, so progress in a world without a
// definition is not counted.
int Progression::GetTotalProgress(const Worlds& worlds) const {
    int total = 0;
    for (const auto& [worldIndex, definition] : definitions)
        total += GetWorldProgress(worldIndex, worlds);
    return total;
}

int Progression::GetTotalPossibleProgress(const OrderedMap<int, int>& possibleProgressPerWorld) const {
    int total = 0;
    for (const auto& [worldIndex, possible] : possibleProgressPerWorld)
        total += definitions.Contains(worldIndex) ? possible : 0;
    return total;
}

bool Progression::SetProgressGetTriggerCutscene(int world, const std::string& levelId, int levelProgress,
                                                Worlds& worlds) const {
    // Has to be taken before the new progress is stored. If the count goes from 2 to 3 the result
    // is true; a gain of several cutscenes at once also gives a single true.
    const std::size_t countBefore = CutscenesEarned(world, worlds).size();
    SetLevelProgress(levelProgress, world, levelId, worlds);
    return CutscenesEarned(world, worlds).size() > countBefore;
}

std::vector<int> Progression::GetCutscenesAvailable(int world, int progress) const {
    const Ref<ProgressionDefinition> definition = GetWorldDefinintion(world);
    return definition ? definition->GetCutscenesAvailable(progress) : std::vector<int>();
}

// Asks with the highest possible progress, so that no requirement within int is out of reach.
std::vector<int> Progression::GetAllCutscenes(int world) const {
    return GetCutscenesAvailable(world, std::numeric_limits<int>::max());
}

int Progression::GetLastAvailableCutsceneIndex(int worldIndex, const Worlds& worlds) const {
    return LastOf(CutscenesEarned(worldIndex, worlds));
}

// Takes the last world's index to be the definition count less one, so indexes have to run from 0
// without gaps: with three definitions it asks for world 2.
int Progression::GetLastCutsceneId() const {
    return LastOf(GetAllCutscenes(GetWorldDefinitionCount() - 1));
}

// The points still missing: with 9 earned and 12 needed, 3. The world must have a definition.
int Progression::GetNeededProgressDeltaToUnlockNextCutscene(int worldIndex, const Worlds& worlds) const {
    const int progress = GetWorldProgress(worldIndex, worlds);
    return GetWorldDefinintion(worldIndex)->GetProgressNeededToUnlockNextCutscene(progress) - progress;
}

// World 0 and those above LASTWORLDINDEX need no unlocking, and are answered before GetWorld could
// add a record for them.
bool Progression::CanPlayWorld(int worldIndex, Worlds& worlds) {
    return worldIndex == 0 || worldIndex > LASTWORLDINDEX || !GetWorld(worldIndex, worlds).isLocked;
}

// The progress that counts is that of the world whose definition lists this one, not of the locked
// world itself. It only answers; isLocked stays as it is.
bool Progression::CanUnlockWorld(int worldIndex, Worlds& worlds) const {
    if (CanPlayWorld(worldIndex, worlds))
        return false;
    const Ref<ProgressionDefinition> unlocking = GetWorldDefinintionThatUnlocksWorld(worldIndex);
    return unlocking &&
           GetWorldProgress(unlocking->WorldIndex, worlds) >= GetNeededProgressToUnlockWorld(worldIndex);
}

// Gives -1 when no definition unlocks the world or it lies above LASTWORLDINDEX. CanUnlockWorld
// rules out both cases before it compares.
int Progression::GetNeededProgressToUnlockWorld(int unlockWorldIndex) const {
    const Ref<ProgressionDefinition> unlocking = GetWorldDefinintionThatUnlocksWorld(unlockWorldIndex);
    return unlocking && unlockWorldIndex <= LASTWORLDINDEX
               ? unlocking->GetProgressNeededToUnlockWorld(unlockWorldIndex)
               : -1;
}

// The highest playable index, even past a locked world: with 0 and 2 playable and 1 locked it
// gives 2. Without a playable world it gives -1.
int Progression::GetLastPlayableWorld(Worlds& worlds) const {
    int last = -1;
    for (const auto& [worldIndex, definition] : definitions)
        if (CanPlayWorld(worldIndex, worlds))
            last = std::max(last, worldIndex);
    return last;
}

Ref<ProgressionDefinition> Progression::GetWorldDefinintion(int worldIndex) const {
    const Ref<ProgressionDefinition>* definition = definitions.Find(worldIndex);
    return definition ? *definition : nullptr;
}

// The first definition that lists the world wins; null when none does.
Ref<ProgressionDefinition> Progression::GetWorldDefinintionThatUnlocksWorld(int unlockWorldIndex) const {
    for (const auto& [worldIndex, definition] : definitions)
        if (std::ranges::count(definition->GetWorldUnlocks(), unlockWorldIndex) > 0)
            return definition;
    return nullptr;
}

std::string Progression::Dump(const Worlds& worlds) const {
    std::string text;
    for (const auto& [worldIndex, definition] : definitions) {
        text += fmt::format("{}\nprogress {}\nCutscenes Available < ", definition->ToString(),
                            GetWorldProgress(worldIndex, worlds));
        for (const int cutscene : CutscenesEarned(worldIndex, worlds))
            text += fmt::format("{} ", cutscene);
        text += "> \n";
    }
    return text;
}

std::vector<int> Progression::CutscenesEarned(int worldIndex, const Worlds& worlds) const {
    return GetCutscenesAvailable(worldIndex, GetWorldProgress(worldIndex, worlds));
}

} // namespace Vornhalt::Modules::ProgressionModules
