/*
 * Provides the text and the submit action of list items. Submitting invokes the item's signal, if
 * it has one, and then its own callback. An option item fills its text with values queried anew on
 * each call, and falls back to the unfilled pattern if that fails.
 */
#include "ui/widgets/list/UIItemData.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "framework/application/ApplicationSession.h"
#include "framework/signals/SignalObject.h"

namespace Vornhalt {

ENGINE_REGISTER(UIListContent);

void UIItemData::Describe(Engine::Fields& fields) {
    fields("signal", signal);
    fields("label", label);
    fields("stringId", stringId);
    fields("template", template_);
}

std::string UIItemData::LocalizedText() const {
    // A string id takes precedence; the plain label is used when the id is empty.
    return stringId.empty() ? label : ApplicationSession::Current().GetString(stringId);
}

// Holding the item by value keeps it alive until both handlers have run, even if one of them
// discards the list that owned it.
void UIItemData::OnSubmitRelay(std::shared_ptr<UIItemData> data, Engine::Button&) {
    if (data->signal)
        data->signal->Invoke();
    data->submit();
}

void UIItemData::OnSubmitRelayToGroup(std::shared_ptr<UIItemData> data, std::string_view pGroup) {
    // The group goes to the signal alone; the callback does not receive it.
    if (data->signal)
        data->signal->Invoke(pGroup);
    data->submit();
}

std::string UIItemOptionData::LocalizedText() const {
    // Outside the `try`, because the handler needs the pattern for its message and result.
    std::string pattern = UIItemData::LocalizedText();
    try {
        std::vector<Engine::FormatArgument> values;
        for (const Callback<std::string()>& query : dataQueries)
            values.emplace_back(query());
        // Without queries the pattern is not formatted, so any braces in it stay as written.
        return values.empty() ? pattern : Engine::FormatList(pattern, values);
    } catch (const std::exception& error) {
        Engine::Log::Warning("Unable to string.Format {} with dataQueries: {} due to: {}", pattern,
                             dataQueries.size(), error.what());
        // One failing query discards the values already gathered: the text is filled completely or
        // not at all.
        return pattern;
    }
}

void UIListContent::Describe(Engine::Fields& fields) {
    fields("Content", Content);
}

} // namespace Vornhalt
