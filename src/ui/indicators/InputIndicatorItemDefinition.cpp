/*
 * Turns an input hint, stored as data, into what a menu shows: a label in the selected language
 * and a glyph. Icon goes through ActionId, so the glyph is that of the action which really
 * confirms or cancels here.
 */
#include "ui/indicators/InputIndicatorItemDefinition.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/InputMapping.h"
#include "engine/render/texture/Sprite.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "input/icons/ControllerIconMapCollection.h"
#include "ui/localization/Globalizer.h"

namespace Vornhalt {

ENGINE_REGISTER(InputIndicatorItemDefinition);

void InputIndicatorItemDefinition::Describe(Engine::Fields& fields) {
    fields("mapCategory", mapCategory);
    fields("actionId", actionId);
    fields("axisContribution", axisContribution);
    fields("localizedKey", localizedKey);
    fields("SpriteUnderline", SpriteUnderline);
    fields("hasArrows", hasArrows);
    fields("leftArrow", leftArrow);
    fields("rightArrow", rightArrow);
}

int InputIndicatorItemDefinition::ActionId() const {
    // Only the two general ids for confirming and cancelling are replaced; others pass through
    // unchanged.
    if (actionId == RemapConsts::Action::UI_Cancel)
        return RemapInputHelper::ActionIdCancel;
    return actionId == RemapConsts::Action::UI_Ok ? RemapInputHelper::ActionIdOk : actionId;
}

std::string InputIndicatorItemDefinition::LocalizedLabel() const {
    // An empty key is logged but still looked up, so it can lead to the second error below as
    // well.
    if (localizedKey.empty())
        Engine::Log::Error("'{}' is missing localized key.", Name());
    const std::string label = ApplicationSession::Current().GetString(localizedKey);
    if (!label.empty())
        return Globalizer::ToUpper(label);

    Engine::Log::Error(Engine::Format("Missing localized string in StringDatabase for '{0}' with key '{1}'.",
                                      Globalizer::SelectedLanguage(), localizedKey));
    return "-- MISSING --";
}

Ref<Engine::Sprite> InputIndicatorItemDefinition::Icon(Ref<Engine::InputPlayer> player) const {
    // The category goes in as its number: a hint for UI_Ok in the UI category asks for category 1
    // and ActionIdOk.
    return ControllerIconMapCollection::Instance().GetIcon(
        player ? player : Engine::InputMapping::Current().SystemPlayer(), static_cast<int>(mapCategory),
        ActionId(), axisContribution);
}

} // namespace Vornhalt
