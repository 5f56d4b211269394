/*
 * Shows which key is bound to one pole of an action, with the action's glyph and a preview note,
 * and lets the player bind another key. SetupBinding stores the action and pole that every lookup
 * here depends on, so it comes before a wait for input. A rebinding goes from
 * DetectNextKeyboardInput through the input helper to OnMapped or OnCanceled, and both end in
 * ReturnFocus. The row owns its preview instance: Refresh has it replaced when the glyph family
 * changes, and the late update switches it on and off.
 */
#include "ui/widgets/values/UIControl.h"

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/input/InputMapping.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "framework/extensions/TransformExtensions.h"
#include "gameplay/pickups/Pickup.h"
#include "input/RemapConsts.h"
#include "input/RemapInputHelper.h"
#include "input/icons/ControllerIconMapCollection.h"

namespace Vornhalt {
namespace {

using Engine::Pole;
namespace Action_ = RemapConsts::Action;

constexpr int gameplayCategory = RemapConsts::Category::Gameplay;

// Where the preview note stands in the row, and how it is turned and sized.
constexpr glm::vec3 previewPosition{0, -4, 2};
constexpr glm::vec3 previewRotation{-60, -9, 0};
constexpr float previewScale = 22.5f;

/// The system player's keyboard map of the gameplay actions.
std::shared_ptr<Engine::ControllerMap> GameplayKeys() {
    return RemapInputHelper::GetSystemKeyboardMap(gameplayCategory);
}

} // namespace

ENGINE_REGISTER(UIControl);

void UIControl::Describe(Engine::Fields& fields) {
    UIInteractableButton::Describe(fields);
    fields("Pickup_PS4_Cross", Pickup_PS4_Cross);
    fields("Pickup_PS4_Circle", Pickup_PS4_Circle);
    fields("Pickup_PS4_Square", Pickup_PS4_Square);
    fields("Pickup_PS4_Triangle", Pickup_PS4_Triangle);
    fields("Pickup_XBOX_A", Pickup_XBOX_A);
    fields("Pickup_XBOX_B", Pickup_XBOX_B);
    fields("Pickup_XBOX_X", Pickup_XBOX_X);
    fields("Pickup_XBOX_Y", Pickup_XBOX_Y);
    fields("Pickup_Left", Pickup_Left);
    fields("Pickup_Right", Pickup_Right);
}

void UIControl::OnValidation(const OperationResultHandler&) {
    textComponent = GetElement<Engine::Text>("*/SubText");
    icon = GetElement<Engine::Image>("*/Icon");
    waiting = FindTransform("*/Waiting");
}

// The action and pole must be in place before Refresh, which looks up the key, the glyph and the
// preview template by them.
void UIControl::SetupBinding(int actionId, Pole pole, Action onValueChangedByUser) {
    remapActionId = actionId;
    axisContribution = pole;
    OnValueChangedByUser.Add(std::move(onValueChangedByUser));
    Refresh();
}

void UIControl::Refresh() {
    const std::shared_ptr<Engine::ControllerMap> keys = GameplayKeys();
    // Without a keyboard map the key counts as None, so the row still gets a text.
    const Engine::Key key =
        keys ? RemapInputHelper::GetKeyCode(remapActionId, axisContribution, *keys) : Engine::Key::None;
    const std::string name = Engine::ToLower(Engine::EnumName(key));
    const std::string label = ApplicationSession::Current().GetString(Engine::Format("key_{0}", name));

    const VisualPickup visualType = Tovrask::GlobalSettings::Live().visualType;
    // The stored type starts as XBOX, so on the first call an XBOX choice would look unchanged;
    // the test for a missing instance gets the preview made anyway.
    if (visualType != currentVisualType || !pickupInstance)
        ShowPreview(visualType);
    if (pickupInstance)
        pickupInstance->UpdateIcon(ControlType::Keyboard);

    const Ref<Engine::Sprite> glyph = ControllerIconMapCollection::Instance().GetIcon(
        Engine::InputMapping::Current().SystemPlayer(), gameplayCategory, remapActionId, axisContribution);
    if (icon) {
        icon->Owner().SetActive(bool(glyph));
        icon->sprite = glyph;
    }
    // A key without a localized string appears under its lower-case enum name.
    if (textComponent)
        textComponent->SetString(label.empty() ? name : label);
}

void UIControl::ShowPreview(VisualPickup visualType) {
    currentVisualType = visualType;
    // The pointer is emptied before the early return below, so an action without a template leaves
    // no reference to the destroyed note.
    if (const Ref<Pickup> old = std::exchange(pickupInstance, nullptr))
        Engine::Destroy(old->Owner());
    const Ref<Pickup> source = PreviewTemplate(visualType);
    if (!source)
        return;
    // The note becomes a child of the row, so the preview constants are in the row's own space and
    // the note scrolls along with it.
    pickupInstance = Engine::Instantiate(source, Ref(Transform()));
    Engine::Transform& placed = pickupInstance->Transform();
    placed.SetLocalPosition(previewPosition);
    placed.SetEulerAngles(previewRotation);
    placed.SetLocalScale(glm::vec3(previewScale));
    // Rows made at run time are on no layer of their own; the canvas's camera draws that of the canvas.
    const Ref<Engine::Canvas> canvas = Owner().GetComponentInParent<Engine::Canvas>();
    TransformExtensions::SetLayerToThisAndChildren(placed, canvas ? canvas->Owner().layer : Owner().layer);
    mask = Owner().GetComponentInParent<Engine::RectMask>();
}

void UIControl::OnLateUpdate() {
    if (!pickupInstance)
        return;
    // The test takes the row's own position, brought into the mask's space, and not the note's,
    // which is offset from it. A row without a mask counts as in sight.
    const bool isInSight =
        isPreviewShown &&
        (!mask || Engine::RectTransform::Of(mask->Owner())
                      .LocalRect()
                      .Contains(mask->Transform().InverseTransformPoint(Transform().Position())));
    if (pickupInstance->Owner().IsActive() != isInSight)
        pickupInstance->Owner().SetActive(isInSight);
}

// The action picks the note and the visual type its family: Gameplay_Pickup_Down gives
// Pickup_PS4_Cross for Playstation and Pickup_XBOX_A for XBOX. Movement has one note for each
// pole, the same in both families. Other visual types get no note, not even for movement.
Ref<Pickup> UIControl::PreviewTemplate(VisualPickup visualType) const {
    const bool isShapes = visualType == VisualPickup::Playstation;
    if (visualType != VisualPickup::Playstation && visualType != VisualPickup::XBOX)
        return nullptr;
    switch (remapActionId) {
    case Action_::Gameplay_Pickup_Down:
        return isShapes ? Pickup_PS4_Cross : Pickup_XBOX_A;
    case Action_::Gameplay_Pickup_Right:
        return isShapes ? Pickup_PS4_Circle : Pickup_XBOX_B;
    case Action_::Gameplay_Pickup_Left:
        return isShapes ? Pickup_PS4_Square : Pickup_XBOX_X;
    case Action_::Gameplay_Pickup_Up:
        return isShapes ? Pickup_PS4_Triangle : Pickup_XBOX_Y;
    case Action_::Gameplay_Move_X:
        return axisContribution == Pole::Negative ? Pickup_Left : Pickup_Right;
    default:
        return nullptr;
    }
}

// The callback is stored and the waiting sign shown before listening starts, so that an answer
// finds both in place.
void UIControl::DetectNextKeyboardInput(Action returnFocus) {
    onReturnFocus = std::move(returnFocus);
    ShowWaiting(true);
    RemapInputHelper::StartListeningForInputMapping(remapActionId, axisContribution, GameplayKeys(),
                                                    {this, &UIControl::OnMapped},
                                                    {this, &UIControl::OnCanceled});
}

void UIControl::ShowWaiting(bool isWaiting) {
    // Without a waiting element the text must stay visible, or the row would show nothing during
    // the wait.
    if (!waiting)
        return;
    waiting->Owner().SetActive(isWaiting);
    if (textComponent)
        textComponent->Owner().SetActive(!isWaiting);
}

void UIControl::ReturnFocus() {
    ShowWaiting(false);
    // The stored callback is taken out before it runs, so it cannot run twice, and a new wait that
    // it starts keeps its own callback. With none stored, only the text comes back.
    if (const Action returnFocus = std::exchange(onReturnFocus, nullptr))
        returnFocus();
}

// The new binding is not read from the argument: Refresh looks the key up again in the system
// player's map. The focus goes back last, when the row already shows the new key.
void UIControl::OnMapped(const Engine::Binding&) {
    OnValueChangedByUser();
    Refresh();
    ReturnFocus();
}

void UIControl::OnCanceled(const Engine::Binding&) {
    ReturnFocus();
}

} // namespace Vornhalt
