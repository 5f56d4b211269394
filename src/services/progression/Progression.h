#pragma once

#include "services/progression/ProgressionDefinition.h"
#include "services/progression/WorldProgression.h"

#include <span>

namespace Vornhalt::Modules::ProgressionModules {

/// The rules of which worlds can be played and which cutscenes they have unlocked. It holds nothing of the
/// player: each operation is given the profile's worlds. An index or cost of -1 means that there is none.
class Progression {
public:
    static constexpr bool ALLOW_CUTSCENES = true;
    /// The highest world that can be locked.
    static constexpr int LASTWORLDINDEX = 4;

    /// Throws `std::invalid_argument` when two definitions are of one world.
    explicit Progression(std::span<const Ref<ProgressionDefinition>> worldDefinitions);

    /// Adds a locked record when there is none.
    static WorldProgression& GetWorld(int worldIndex, Worlds& worlds);
    static int GetWorldProgress(int worldIndex, const Worlds& worlds);
    static int GetLevelProgress(int worldIndex, const std::string& levelId, const Worlds& worlds);
    static bool LevelHasProgress(int worldIndex, const std::string& levelId, const Worlds& worlds);
    static void SetLevelProgress(int progress, int worldIndex, const std::string& levelId, Worlds& worlds);
    int GetTotalProgress(const Worlds& worlds) const;
    int GetTotalPossibleProgress(const OrderedMap<int, int>& possibleProgressPerWorld) const;

    /// Stores the level's points; true when that made another cutscene available.
    bool SetProgressGetTriggerCutscene(int world, const std::string& levelId, int levelProgress,
                                       Worlds& worlds) const;
    std::vector<int> GetCutscenesAvailable(int world, int progress) const;
    std::vector<int> GetAllCutscenes(int world) const;
    int GetLastAvailableCutsceneIndex(int worldIndex, const Worlds& worlds) const;
    /// The last cutscene of the last world.
    int GetLastCutsceneId() const;
    int GetNeededProgressDeltaToUnlockNextCutscene(int worldIndex, const Worlds& worlds) const;

    /// Asking about a world that can be locked adds its record.
    static bool CanPlayWorld(int worldIndex, Worlds& worlds);
    /// Whether a locked world has earned its unlocking.
    bool CanUnlockWorld(int worldIndex, Worlds& worlds) const;
    static void UnlockWorld(int worldIndex, Worlds& worlds) { GetWorld(worldIndex, worlds).isLocked = false; }
    int GetNeededProgressToUnlockWorld(int unlockWorldIndex) const;
    int GetLastPlayableWorld(Worlds& worlds) const;

    Ref<ProgressionDefinition> GetWorldDefinintion(int worldIndex) const;
    Ref<ProgressionDefinition> GetWorldDefinintionThatUnlocksWorld(int unlockWorldIndex) const;
    int GetWorldDefinitionCount() const { return std::ssize(definitions); }

    std::string Dump(const Worlds& worlds) const;

private:
    std::vector<int> CutscenesEarned(int worldIndex, const Worlds& worlds) const;

    OrderedMap<int, Ref<ProgressionDefinition>> definitions;
};

} // namespace Vornhalt::Modules::ProgressionModules
