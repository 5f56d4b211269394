#pragma once

#include "framework/Vocabulary.h"

#include <vector>

namespace Vornhalt::Modules::LevelCollectionModules {
class LevelCollectionModule;
}

namespace Vornhalt::Tovrask {

class LevelDefinition;

/// The levels of the build and those made by players, in the order in which the song lists show them.
std::vector<Ref<LevelDefinition>>
LevelsInListOrder(const Modules::LevelCollectionModules::LevelCollectionModule& catalogue);

} // namespace Vornhalt::Tovrask
