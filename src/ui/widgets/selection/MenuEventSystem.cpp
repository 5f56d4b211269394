#include "ui/widgets/selection/MenuEventSystem.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {
namespace {

struct Hooks {
    Predicate isInGameState;
};

} // namespace

ENGINE_REGISTER(MenuEventSystem);
ENGINE_REGISTER(EventSystemSelectionEnforcer);

Predicate& MenuEventSystem::IsInGameState() {
    return Engine::Global<Hooks>().isInGameState;
}

void MenuEventSystem::Describe(Engine::Fields& fields) {
    EventSystem::Describe(fields);
    fields("servesGame", servesGame);
}

void MenuEventSystem::Process() {
    if (IsInGameState()() != servesGame)
        return;
    const Ref<EventSystem> previous = Current();
    SetCurrent(this);
    EventSystem::Process();
    SetCurrent(previous);
}

void EventSystemSelectionEnforcer::Describe(Engine::Fields& fields) {
    fields("active", active);
}

void EventSystemSelectionEnforcer::OnCreate() {
    eventSystem = Owner().GetComponent<Engine::EventSystem>();
}

void EventSystemSelectionEnforcer::OnLateUpdate() {
    if (const Ref<Engine::SceneObject> selected = eventSystem->Selected())
        lastSelected = selected;
    else if (active && lastSelected && lastSelected->IsActiveInHierarchy())
        eventSystem->SetSelected(lastSelected);
}

} // namespace Vornhalt
