#pragma once

#include "framework/chains/ChainReaction.h"
#include "ui/views/View.h"

namespace Engine {
class Text;
}

namespace Vornhalt::Tovrask {
class GameSession;
}

namespace Vornhalt {

class PlayerGameSession;
class UIDifficultySymbol;
class UIIndicatorList;

/// The frame around the pages of the results: the song's title, the difficulty and the input hints. It stays
/// for half a second of game time after it was sent out.
class ViewGameResultsCommon final : public View {
public:
    void SetSession(const Tovrask::GameSession& gameSession, const PlayerGameSession& playerGameSession);

    void TransitionIn() override { TransitionIn(false); }
    void TransitionIn(bool left) override;
    void TransitionInDirectly(bool left);
    void TransitionOut() override { TransitionOut(false); }
    void TransitionOut(bool left) override;
    void TransitionOutDirectly() override;

    Ref<UIIndicatorList> inputIndicators;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override { chain.Update(); }

    Ref<Engine::Text> textTitle;
    Ref<UIDifficultySymbol> difficultySymbol;
    ChainReaction chain;
};

} // namespace Vornhalt
