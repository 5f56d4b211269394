/*
 * Gives access to the loaded menu module and finds input hints in its database by name, either to
 * return them or to fill an item directly.
 */
#include "ui/menu/MenuModule.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"
#include "ui/indicators/UIIndicatorList.h"

namespace Vornhalt {

ENGINE_REGISTER(MenuModule);

Ref<MenuModule>& MenuModule::Loaded() {
    // Returned by reference, so the same call serves to read the loaded module and to set it.
    return Engine::Global<Ref<MenuModule>>();
}

Ref<InputIndicatorItemDefinition> MenuModule::GetInputIndicator(std::string_view name) const {
    return database.GetFirstAttribute<InputIndicatorItemDefinition>(name);
}

std::vector<Ref<InputIndicatorItemDefinition>>
MenuModule::GetInputIndicators(const std::vector<std::string>& names) const {
    std::vector<Ref<InputIndicatorItemDefinition>> definitions;
    for (const std::string& name : names)
        if (const auto definition = GetInputIndicator(name))
            definitions.push_back(definition);
    return definitions;
}

void MenuModule::SetInputIndicatorContent(std::string_view name, InputIndicatorItem& item,
                                          Callback<void(const std::string&)> onClickedWithMouse) const {
    // An unknown name leaves the item as it was. A click hands on the definition's `localizedKey`
    // here, not its name as in a `UIIndicatorList`.
    if (const auto definition = GetInputIndicator(name))
        item.SetContent(*definition,
                        [onClickedWithMouse, key = definition->localizedKey] { onClickedWithMouse(key); });
}

} // namespace Vornhalt
