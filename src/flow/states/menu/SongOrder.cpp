/*
 * Joins the built-in and the dynamic levels into one list and sorts it by
 * LevelDefinition::SortByLevelOrder.
 */
#include "flow/states/menu/SongOrder.h"

#include "flow/session/LevelCollectionModule.h"

#include <algorithm>

namespace Vornhalt::Tovrask {

std::vector<Ref<LevelDefinition>>
LevelsInListOrder(const Modules::LevelCollectionModules::LevelCollectionModule& catalogue) {
    std::vector<Ref<LevelDefinition>> levels = catalogue.GetLevelsInBuild();
    std::ranges::copy(catalogue.GetDynamicLevels(), std::back_inserter(levels));
    // Being stable, the sort leaves levels that compare equal in order, built-in ones first.
    std::ranges::stable_sort(levels, [](Ref<LevelDefinition> a, Ref<LevelDefinition> b) {
        return LevelDefinition::SortByLevelOrder(*a, *b) < 0;
    });
    return levels;
}

} // namespace Vornhalt::Tovrask
