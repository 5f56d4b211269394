#pragma once

#include "flow/session/LevelDefinition.h"
#include "framework/modules/ApplicationModule.h"

namespace Vornhalt::Modules::LevelCollectionModules {

/// The catalogue: every level and song, in its database.
class LevelCollectionModule final : public ApplicationModule {
public:
    using Levels = std::vector<Ref<Tovrask::LevelDefinition>>;

    void Describe(Engine::Fields& fields) override;

    /// Of those offered in song selection: the campaign, and the rest.
    Levels GetLevelsInBuild() const;
    Levels GetDynamicLevels() const;

    /// The points that each world's offered levels can earn, in the order in which the worlds first appear.
    const OrderedMap<int, int>& GetProgressPossiblePerWorld();
    int GetProgressPossibleInWorld(int worldIndex);
    std::vector<int> GetWorldIds();

    /// Unset when the database has no such song.
    Ref<MusicDefinition> GetMusicDefinitionBySongId(std::string_view songId) const;

    /// The board's name, with letters for digits: 105 is "BoardBAF".
    static std::string GetBoardId(int board);

private:
    /// Leaves out, with an error, each level whose id or boards another level has: the game's own songs keep
    /// theirs, and otherwise the level read first.
    void OnRead(const Engine::Element& element) override;
    void OnValidation(const OperationResultHandler& handler) override;
    void RemoveLevelsOfOtherBuilds();
    void CheckHighscorePrefixes();

    /// Has the next validation number the campaign's highscore prefixes.
    bool generateHashes = false;
    std::optional<OrderedMap<int, int>> progressPossiblePerWorld;
};

} // namespace Vornhalt::Modules::LevelCollectionModules
