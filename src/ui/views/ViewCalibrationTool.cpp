/*
 * Drives the calibration screen: its ways in and out, the icons for the current controls and a
 * sample pickup that suits them. The ticks and the closing of the tool itself are passed to the
 * `CalibrationToolHandler` on the same object. `SetControlType` is the centre of it, and swaps the
 * pickup only when the present one doesn't serve the new controls. Validation has to run before
 * any of this, as it finds the elements used.
 */
#include "ui/views/ViewCalibrationTool.h"

#include "audio/items/AudioItem.h"
#include "audio/visuals/TimedScrollingUVs.h"
#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/modules/ApplicationModule.h"
#include "gameplay/pickups/EntityDatabase.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PickupPool.h"
#include "input/calibration/CalibrationToolHandler.h"
#include "ui/indicators/InputIcons.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/widgets/UIElement.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"

namespace Vornhalt {
namespace {

constexpr EntityType shownType = EntityType::PickupDown;
constexpr glm::vec3 pickupPosition{0, -0.241f, -0.03f};
constexpr glm::vec3 pickupAngles{31, 0, 0};

// Every bit asked for must be set. A pickup with bits 011 serves 001 but not 101, and a request
// with no bits is served by any pickup.
bool Serves(const Pickup& pickup, ControlType controlType) {
    return (pickup.controlType & controlType) == controlType;
}

// The first match in the database's order wins. The result is null if the module, its database or
// a fitting pickup cannot be found.
Ref<Pickup> FindPickupTemplate(ControlType controlType) {
    const auto levelModule = Engine::Resources::Load<Modules::ApplicationModule>("LevelModule");
    const auto entities = levelModule ? levelModule->database.GetFirstAttribute<EntityDatabase>() : nullptr;
    if (entities)
        for (const Ref<Pickup>& pickup : entities->Pickups)
            if (pickup->entityType == shownType && Serves(*pickup, controlType))
                return pickup;
    return nullptr;
}

} // namespace

ENGINE_REGISTER(ViewCalibrationTool);

void ViewCalibrationTool::Describe(Engine::Fields& fields) {
    fields("CalibrationAudio", CalibrationAudio);
}

void ViewCalibrationTool::TransitionIn() {
    SetActive(true);
    uiTransition->In(false);
}

// The object stays active here; only the transition and the handler are told to leave.
void ViewCalibrationTool::TransitionOut() {
    uiTransition->Out(false);
    calibrationToolHandler->TransitionOut();
}

// Unlike the plain way out, this also hides the input instructions and starts the animator's
// "Complete" trigger.
void ViewCalibrationTool::TransitionToComplete() {
    uiTransition->Out(false);
    inputInstructionsContent->Owner().SetActive(false);
    viewAnimator->SetTrigger("Complete");
    calibrationToolHandler->TransitionOut();
}

bool ViewCalibrationTool::IsAnimating() const {
    // A state at 0.4 of its length is animating; at 1 or beyond it counts as finished, even if it
    // loops.
    return viewAnimator->CurrentState().normalizedTime < 1;
}

void ViewCalibrationTool::SetControlType(ControlType controlType,
                                         const InputIndicatorItemDefinition& definition) {
    PickupPool::FilterControlType(controlType);
    // Icons on inactive parts are set as well, so that they are right when those parts appear.
    for (const auto& icon : Owner().GetComponentsInChildren<ControlInputIcon>(Engine::Inactive::Include))
        icon->SetIcon(definition);
    if (!pickup || !Serves(*pickup, controlType))
        ReplacePickup(controlType);
}

void ViewCalibrationTool::TriggerTickInAnimation() {
    calibrationToolHandler->AnimateTickPickup();
}

void ViewCalibrationTool::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    calibrationToolHandler = GetElement<CalibrationToolHandler>();
    // The handler is validated here with the same result handler, before the view looks up its own
    // elements.
    if (calibrationToolHandler)
        calibrationToolHandler->Validate(handler);
    AssertField(CalibrationAudio, "Calibration Audio");

    originPoint = FindTransform("*/Origin");
    spawnPosition = GetElement<Engine::RectTransform>("*/SpawnPoint");
    despawnPosition = GetElement<Engine::RectTransform>("*/DespawnPoint");
    activeTick = GetElement<UIElement>("*/Tick");
    videoInstructionsContent = GetElement<UIElement>("*/Content1");
    inputInstructionsContent = GetElement<UIElement>("*/Content2");
    countdownTimer = GetElement<Engine::Text>("*/Timer");
    scrollingPlane = GetElement<TimedScrollingUVs>("*/Plane");
    coasterAnimator = GetElement<Engine::Animator>("*/CoasterMesh");
    pressToStartAnimator = GetElement<Engine::Animator>("*/Content4");
    inputIndicators = GetElement<UIIndicatorList>("*/Content2/InputIndicators");
    closeButton = GetElement<ButtonWithEvents>("*/Close");
    // The holder is needed for its object, so it is checked before it is dereferenced. The sample
    // pickup becomes its child and takes over its layer.
    if (const Ref<Engine::Transform> holder = FindTransform("*/Pickup2"))
        pickup2Model = holder->Owner();
    uiTransition = GetElement<UITransition>();
    viewAnimator = GetElement<Engine::Animator>();
}

void ViewCalibrationTool::ReplacePickup(ControlType controlType) {
    if (pickup)
        Engine::Destroy(std::exchange(pickup, nullptr)->Owner());
    const Ref<Pickup> pickupTemplate = FindPickupTemplate(controlType);
    if (!pickupTemplate)
        return Engine::Log::Info(
            Engine::Format("Could not find pickup {0} with controlType {1}", shownType, controlType));

    pickup = Engine::Instantiate(pickupTemplate, pickup2Model->Transform());
    Engine::Transform& model = pickup->Transform();
    // Position, angles and scale are relative to the holder and replace whatever the template
    // brought along.
    model.SetLocalPosition(pickupPosition);
    model.SetLocalRotation(Engine::FromEuler(pickupAngles));
    model.SetLocalScale(glm::vec3{1});
    // The children need the holder's layer too, since a copy comes with the layers of its
    // template.
    InCommon::TransformExtensions::SetLayerToThisAndChildren(model, pickup2Model->layer);
    pickup->UpdateIcon(controlType);
}

} // namespace Vornhalt
