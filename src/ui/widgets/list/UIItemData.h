#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Button;
}

namespace Vornhalt {

namespace Signals {
class SignalObject;
}

/// What one row of a list says and does.
struct UIItemData {
    virtual ~UIItemData() = default;

    void Describe(Engine::Fields& fields);

    /// The text of `stringId`, or without one `label`.
    virtual std::string LocalizedText() const;

    /// A list's submit callback: invokes the item's signal, then its action.
    static void OnSubmitRelay(std::shared_ptr<UIItemData> data, Engine::Button& button);
    /// The same, reaching only the group `pGroup` of the signal's listeners. Its own name keeps the one above
    /// passable as a callback.
    static void OnSubmitRelayToGroup(std::shared_ptr<UIItemData> data, std::string_view pGroup);

    Ref<Signals::SignalObject> signal;
    Action submit;
    std::string label;
    std::string stringId;
    /// In place of the list's own.
    Ref<Engine::Button> template_;
};

/// An item whose text is a pattern, filled with what its queries give.
struct UIItemOptionData final : UIItemData {
    /// Warns and gives the bare pattern when that fails.
    std::string LocalizedText() const override;

    std::vector<Callback<std::string()>> dataQueries;
};

/// The authored items of a list.
class UIListContent final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<std::shared_ptr<UIItemData>> Content;
};

template <class T>
struct UIListDataset {
    std::vector<T> data;
};

} // namespace Vornhalt
