/*
 * Places a handle on a track centred on the local origin and steps the value when a click lands
 * beside the handle. UpdateHandle asks the virtual HandleLength how much room to leave, so the
 * calibration slider shares the placement and changes only the measure. That slider also moves a
 * separate tick mark and triggers its animation, both registered as methods in Describe.
 */
#include "ui/widgets/values/UIPointSlider.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Vornhalt {
namespace {

constexpr int AnimatorHashTriggerTick = Engine::NameHash("Tick");

void SetLocalX(Engine::Transform& transform, float x) {
    const glm::vec3 position = transform.LocalPosition();
    transform.SetLocalPosition({x, position.y, position.z});
}

} // namespace

ENGINE_REGISTER(UIPointSlider);
ENGINE_REGISTER(UICalibrationPointSlider);

void UIPointSlider::Describe(Engine::Fields& fields) {
    UIButtonSlider::Describe(fields);
    fields("handlePadding", handlePadding);
}

void UIPointSlider::OnValidation(const OperationResultHandler& handler) {
    handle = GetElement<Engine::RectTransform>("*/Handle");
    UIButtonSlider::OnValidation(handler);
}

void UIPointSlider::UpdateHandle() {
    UIButtonSlider::UpdateHandle();
    if (!handle)
        return;
    // The handle's centre stops short of the track's ends by half its length and the padding.
    // Length 20 and padding 5 give a reach of 85, so a drawn share of 0.25 puts it at -42.5.
    const float reach = halfTrack - HandleLength() / 2 - handlePadding;
    SetLocalX(handle->Transform(), Engine::Lerp(-reach, reach, DrawnShare()));
}

float UIPointSlider::HandleLength() const {
    return handle->Size().x;
}

void UIPointSlider::OnClicked(std::optional<float> x) {
    // Left of the handle's centre steps one way, the rest the other; a click without a position
    // changes nothing.
    if (x)
        Step(*x < handle->Transform().LocalPosition().x);
}

void UICalibrationPointSlider::Describe(Engine::Fields& fields) {
    UIPointSlider::Describe(fields);
    fields("tickHandle", tickHandle);
    fields.AddMethod("TriggerHandleTick", this, &UICalibrationPointSlider::TriggerHandleTick);
    fields.AddMethod("SetTickNormalizedPosition", this, &UICalibrationPointSlider::SetTickNormalizedPosition);
    fields.AddMethod("SetTickToHandlePosition", this, &UICalibrationPointSlider::SetTickToHandlePosition);
}

void UICalibrationPointSlider::TriggerHandleTick() {
    tickAnimator->SetTrigger(AnimatorHashTriggerTick);
}

void UICalibrationPointSlider::SetTickNormalizedPosition(float t) {
    // The mark uses the whole track, with no room left for a handle: 0.25 puts it at -50.
    SetLocalX(tickHandle->Transform(), Engine::Lerp(-halfTrack, halfTrack, t));
}

void UICalibrationPointSlider::OnValidation(const OperationResultHandler& handler) {
    AssertField(tickHandle, "Tick Handle (Animated)");
    tickAnimator = GetElement<Engine::Animator>("*/Handle");
    UIPointSlider::OnValidation(handler);
}

float UICalibrationPointSlider::HandleLength() const {
    // This handle's y size counts as its length along the track, where the base takes x.
    return handle->Size().y;
}

} // namespace Vornhalt
