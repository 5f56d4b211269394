#include "flow/states/menu/StateExtraCredits.h"

#include "engine/core/Time.h"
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
    if (const Action next = std::exchange(onNextState, nullptr))
        next();
}

} // namespace Vornhalt::Tovrask
