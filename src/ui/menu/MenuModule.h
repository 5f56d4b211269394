#pragma once

#include "framework/modules/ApplicationModule.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vornhalt {

class InputIndicatorItem;
class InputIndicatorItemDefinition;

/// The menu scene, with the input hints, the rating badges and the signals of the menus as its database.
class MenuModule final : public Modules::ApplicationModule {
public:
    /// The one that the menu states have loaded; unset before the first of them.
    static Ref<MenuModule>& Loaded();

    /// Unset when there is no hint of that name.
    Ref<InputIndicatorItemDefinition> GetInputIndicator(std::string_view name) const;
    /// In the order of the names, leaving out those without a hint.
    std::vector<Ref<InputIndicatorItemDefinition>>
    GetInputIndicators(const std::vector<std::string>& names) const;
    /// Shows the hint, if there is one, in the item. A click hands on the hint's `localizedKey`.
    void SetInputIndicatorContent(std::string_view name, InputIndicatorItem& item,
                                  Callback<void(const std::string&)> onClickedWithMouse) const;
};

} // namespace Vornhalt
