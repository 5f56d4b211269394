#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Text;
class Timeline;
} // namespace Engine

namespace Vornhalt {

class DataFloat;
class PlayerSetting;
class UIDifficultySymbol;
struct LevelScores;

/// One player's panel in the results of several. It sets the values that its timeline reads.
class UIMultiplayerResult final : public PVBehaviour {
public:
    /// Shows the panel and plays it. `position` counts from 1; `best` holds the best of each figure among the
    /// players.
    void Populate(const PlayerSetting& playerSetting, int position, const LevelScores& levelScore,
                  const LevelScores& best);

private:
    /// One of the four numbers, with the mark of being the best at it.
    struct Figure {
        Ref<DataFloat> value;
        Ref<DataFloat> getBadge;
        Ref<Engine::Transform> badge;

        void Set(float newValue, bool isBest) const;
    };

    void OnValidation(const OperationResultHandler& handler) override;
    Figure FindFigure(std::string_view name);

    Ref<Engine::Text> playerPosition;
    Ref<Engine::Text> playerName;
    Ref<Engine::Timeline> cutscene;
    Figure score;
    Figure perfects;
    Figure streak;
    Figure percentage;
    Ref<UIDifficultySymbol> difficultySymbol;
    /// Its children are the badges of the places, in their order.
    Ref<Engine::Transform> multiplayerBadgeParent;
    Ref<Engine::Text> difficultyLabel;
};

} // namespace Vornhalt
