/*
 * Shows the credits view and leaves it through a callback given by the maker of the state. A
 * button press, checked in `Update`, and a click on the hint both end in `OnNext`, which uses the
 * callback up.
 */
#include "flow/states/menu/StateExtraCredits.h"

#include "engine/core/Time.h"
#include "flow/session/GameSession.h"
#include "flow/states/menu/StateBoot.h"
#include "framework/application/DeveloperStates.h"
#include "input/RemapInputHelper.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"
#include "ui/views/FrontViews.h"

#include <utility>

namespace Vornhalt::Tovrask {
namespace {

/// Seconds for which the press that led here cannot also leave.
constexpr float inputDelay = 0.5f;

std::shared_ptr<Applications::ApplicationState> CreditsThenMenus() {
    const std::shared_ptr<GameSession> session = GameSession::Create();
    // The callback needs the state it is built for, so it reads it from this cell, filled once the
    // state exists. The pointer is weak because the state owns the callback, and a strong one
    // would make the two keep each other alive.
    const auto self = std::make_shared<std::weak_ptr<StateExtraCredits>>();
    const auto credits = std::make_shared<StateExtraCredits>(session, [self, session] {
        if (const std::shared_ptr<StateExtraCredits> state = self->lock())
            state->ChangeState(StateBoot::FirstMenu(session));
    });
    *self = credits;
    return credits;
}

const bool isListed =
    Applications::DeveloperStates::Add("credits", "The credits, then the menus", CreditsThenMenus);

} // namespace

void StateExtraCredits::Begin() {
    StateMenuModuleBase::Begin();
    interactiveAt = Engine::Time::Unscaled() + inputDelay;
    ViewExtraCredits& view = *menuSceneRoot->viewExtraCredits;
    view.inputIndicators->Populate(menuModule->GetInputIndicators({"Continue"}),
                                   {this, [this](const std::string&) { OnNext(); }});
    view.TransitionIn();
}

void StateExtraCredits::Update() {
    using namespace RemapInputHelper;
    StateMenuModuleBase::Update();
    // Entered at 10.0, the state ignores buttons up to and including 10.5.
    if (Engine::Time::Unscaled() > interactiveAt &&
        (GetButtonDownAll(ActionIdCancel) || GetButtonDownAll(ActionIdOk)))
        OnNext();
}

void StateExtraCredits::End() {
    PlayMenuConfirmSound();
    onNextState = nullptr;
    menuSceneRoot->viewExtraCredits->TransitionOut();
    StateMenuModuleBase::End();
}

void StateExtraCredits::OnNext() {
    // The callback moves to a local first, so a second call finds nothing, and `End` can clear the
    // member while it is still running.
    if (const Action next = std::exchange(onNextState, nullptr))
        next();
}

} // namespace Vornhalt::Tovrask
