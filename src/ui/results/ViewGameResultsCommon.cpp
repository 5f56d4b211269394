/*
 * Writes the song's title and difficulty into the frame and moves the frame in and out. An
 * animated way out leaves the object active until a chain, advanced by OnUpdate, has waited out
 * the delay and switches it off. The transitions in both directions clear that chain, so the
 * latest call decides whether the frame stays.
 */
#include "ui/results/ViewGameResultsCommon.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/scoring/PlayerGameSession.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/widgets/UIDifficultySymbol.h"
#include "ui/widgets/UITransition.h"

namespace Vornhalt {
namespace {

constexpr float secondsToLeave = 0.5f;

} // namespace

ENGINE_REGISTER(ViewGameResultsCommon);

void ViewGameResultsCommon::SetSession(const Tovrask::GameSession& gameSession,
                                       const PlayerGameSession& playerGameSession) {
    // A song's name is its own and is written in no language of the menus, so no language's rule applies.
    if (textTitle && gameSession.levelDefinition)
        textTitle->SetString(Engine::ToUpper(gameSession.levelDefinition->GetNameInList()));
    difficultySymbol->SetDifficulty(playerGameSession.Difficulty);
}

void ViewGameResultsCommon::TransitionIn(bool left) {
    SetActive(true);
    // Drops a hide still pending from TransitionOut; otherwise a frame called back within half a
    // second would vanish again.
    chain.Clear();
    Transition()->In(left);
}

void ViewGameResultsCommon::TransitionInDirectly(bool left) {
    SetActive(true);
    chain.Clear();
    Transition()->InInstantly(left);
}

void ViewGameResultsCommon::TransitionOut(bool left) {
    Transition()->Out(left);
    // Clearing first makes a repeated call restart the wait rather than queue a second one.
    chain.Clear();
    chain.AddDelay(secondsToLeave);
    chain.AddAction([this] { SetActive(false); });
}

void ViewGameResultsCommon::TransitionOutDirectly() {
    Transition()->OutInstantly(false);
    chain.Clear();
    SetActive(false);
}

void ViewGameResultsCommon::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    // The transition methods use it unchecked.
    AssertNotNull(Transition(), "UITransition");
    inputIndicators = GetElement<UIIndicatorList>("*/InputIndicators");
    textTitle = GetElement<Engine::Text>("*/TitleGroup/TitleText");
    difficultySymbol = GetElement<UIDifficultySymbol>("*/TitleGroup/DifficultyIcon");
}

} // namespace Vornhalt
