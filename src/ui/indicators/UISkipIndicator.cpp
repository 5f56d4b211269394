/*
 * Dresses the skip meter for the controller in use and fills it as the hold goes on. `Setup` has
 * to come first, because it makes sure that the images have been looked up before `SetProgress`
 * uses them.
 */
#include "ui/indicators/UISkipIndicator.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "input/ControlTypeHelper.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"
#include "ui/menu/MenuModule.h"

namespace Vornhalt {
namespace {

float IconScale(ControlType controlType) {
    switch (controlType) {
    case ControlType::Keyboard:
        return 0.65f;
    case ControlType::Playstation:
        return 1;
    default:
        return 0.8f;
    }
}

} // namespace

ENGINE_REGISTER(UISkipIndicator);

void UISkipIndicator::Describe(Engine::Fields& fields) {
    fields("Circle", Circle);
    fields("Square", Square);
}

void UISkipIndicator::Setup() {
    // It is hidden until a button is held, so it may not have been created yet.
    if (!SkipMeter)
        Validate();
    const ControlType controlType = ControlTypeHelper::GetLastUsedControlTypeAll();
    // Needs a loaded menu module that defines "Skip".
    Icon->sprite = MenuModule::Loaded()->GetInputIndicator("Skip")->Icon();
    Icon->Transform().SetLocalScale(glm::vec3{IconScale(controlType)});
    SkipMeter->sprite = controlType == ControlType::Keyboard ? Square : Circle;
}

void UISkipIndicator::SetProgress(float progress) {
    SkipMeter->SetFillAmount(progress);
}

void UISkipIndicator::OnValidation(const OperationResultHandler&) {
    SkipMeter = GetElement<Engine::Image>("*/SkipMeter");
    // The glyph is the meter's first child, so the order of the children matters. If the meter or
    // its child is missing, `Icon` is not assigned here and the assertion below covers it.
    if (SkipMeter && SkipMeter->Transform().ChildCount() > 0)
        Icon = SkipMeter->Transform().Child(0).Owner().GetComponent<Engine::Image>();
    AssertField(Icon, "Icon");
}

} // namespace Vornhalt
