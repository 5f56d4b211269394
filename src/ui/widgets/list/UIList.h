#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/validation/PVBehaviour.h"
#include "gameplay/chart/Difficulty.h"
#include "ui/widgets/list/UIItemData.h"

namespace Engine {
class ScrollView;
}

namespace Vornhalt {

class UIScrollableElement;

/// A menu's list: one button for each item, made from a template and wired for clicks, keys and pads. A list
/// that has been disabled must be populated again before its rows react to clicks.
class UIList : public PVBehaviour {
public:
    using Rows = std::vector<Ref<Engine::Button>>;

    /// Keeps `T` from being deduced, so that plain closures can be passed.
    template <class T, class... Extra>
    using RowCallback = std::type_identity_t<Callback<void(const T&, Extra..., Engine::Button&)>>;

    void Describe(Engine::Fields& fields) override;

    /// Replaces the rows. `populateTemplateFunction` writes an item into its row; the other two are optional.
    /// An item that is a `UIItemData` may bring its own template. Without navigation the rows get no
    /// callbacks at all.
    template <class T>
    const Rows& Populate(std::vector<T> data, RowCallback<T> populateTemplateFunction,
                         RowCallback<T> onSubmit, RowCallback<T> onSelect = nullptr,
                         Ref<Engine::Button> templateButton = nullptr, bool useNavigation = true) {
        const auto items = std::make_shared<const std::vector<T>>(std::move(data));
        return PopulateRows(PlanFor(
            items,
            {ByIndex(items, populateTemplateFunction), ByIndex(items, onSubmit), ByIndex(items, onSelect)},
            templateButton, useNavigation));
    }

    /// The same with a difficulty for each item.
    template <class T>
    const Rows& Populate(std::vector<T> data, std::vector<Difficulty> difficulties,
                         RowCallback<T, Difficulty> populateTemplateFunction,
                         RowCallback<T, Difficulty> onSubmit, RowCallback<T> onSelect = nullptr,
                         Ref<Engine::Button> templateButton = nullptr, bool useNavigation = true) {
        const auto items = std::make_shared<const std::vector<T>>(std::move(data));
        const auto withDifficulty = [&](RowCallback<T, Difficulty> callback) -> IndexCallback {
            return [items, difficulties, callback](int i, Engine::Button& row) {
                callback((*items)[i], difficulties.at(i), row);
            };
        };
        return PopulateRows(PlanFor(
            items,
            {withDifficulty(populateTemplateFunction), withDifficulty(onSubmit), ByIndex(items, onSelect)},
            templateButton, useNavigation));
    }

    /// Takes away every button below it, also those that it did not make.
    virtual void DestroyAllChildrens();
    void SetNavigationEnabled(bool on);

    /// Fades its children one after the other, on scaled time, in place of any fade under way. Those before
    /// `startIndex` are shown at once. An inactive list does nothing and does not call back. Each child
    /// fades for `duration` seconds, or for the usual 0.15 s when it is `usualFade`.
    void FadeChildren(float startAlpha, float endAlpha, Action onComplete = nullptr, int startIndex = 0,
                      float duration = usualFade, float delay = 0, float secondDelay = 0);
    static constexpr float usualFade = -1;

    /// Row i belongs to item i.
    const Rows& Buttons() const { return buttons; }
    Ref<Engine::Button> First() const { return buttons.empty() ? nullptr : buttons.front(); }
    Ref<UIScrollableElement> ScrollableElement() const { return scrollableElement; }
    Ref<Engine::ScrollView> ScrollRect() const { return scrollRect; }

    /// The first `T` in each row that has one, inactive or not.
    template <class T>
    std::vector<Ref<T>> GetComponentPerElement() const {
        std::vector<Ref<T>> found;
        for (const Ref<Engine::Button>& row : buttons)
            if (const Ref<T> component =
                    row ? row->Owner().GetComponentInChildren<T>(Engine::Inactive::Include) : nullptr)
                found.push_back(component);
        return found;
    }

    /// Cancel was pressed on that row.
    Event<UIList&, Engine::SceneObject&> EventCancel;
    Ref<Engine::Button> itemTemplate;
    /// Rows are kept and reused, whatever template made them, instead of being destroyed.
    bool EnablePooling = false;
    int lastSelectedIndex = 0;

protected:
    using IndexCallback = Callback<void(int index, Engine::Button& row)>;

    /// One populating, with the type of its items gone.
    struct Plan {
        IndexCallback fill;
        IndexCallback submit;
        IndexCallback select;
        /// One for each row; unset for the list's own.
        Rows templates;
        bool useNavigation = true;
    };

    virtual const Rows& PopulateRows(const Plan& plan);
    void OnValidation(const OperationResultHandler& handler) override;
    void OnDisable() override { RemoveAllListeners(); }

private:
    struct Fade;

    template <class T>
    static IndexCallback ByIndex(std::shared_ptr<const std::vector<T>> items, RowCallback<T> callback) {
        return [items, callback](int i, Engine::Button& row) { callback((*items)[i], row); };
    }

    template <class T>
    static Plan PlanFor(const std::shared_ptr<const std::vector<T>>& items, Plan plan,
                        Ref<Engine::Button> templateButton, bool useNavigation) {
        plan.useNavigation = useNavigation;
        for (const T& item : *items) {
            const UIItemData* data = nullptr;
            if constexpr (std::is_convertible_v<const T*, const UIItemData*>)
                data = &item;
            else if constexpr (std::is_convertible_v<T, std::shared_ptr<UIItemData>>)
                data = item.get();
            plan.templates.push_back(data && data->template_ ? data->template_ : templateButton);
        }
        return plan;
    }

    void Init();
    Rows AllButtons() const;
    void RemoveAllListeners();
    Engine::Button& GetOrCreateButton(Ref<Engine::Button> rowTemplate, Engine::Transform& parent);
    void SetNavigation(int index, const Plan& plan);
    void LinkButtonsBesideRows();
    Ref<Engine::Button> GetNext(int index, int direction) const;
    Routine RunFade(Fade fadeToRun);

    bool wrap = true;
    bool useVerticalNavigation = true;
    bool useHorizontalNavigation = true;
    float scrollSpeedPerTick = 236;
    /// Where keys and pads go up to from the first row and down to from the last, in place of the ring; the
    /// way back leads to that row.
    Ref<Engine::Button> buttonAbove;
    Ref<Engine::Button> buttonBelow;

    Ref<Engine::ScrollView> scrollRect;
    Ref<UIScrollableElement> scrollableElement;
    bool isInited = false;
    Rows pooledItems;
    Rows buttons;
    Engine::RoutineHandle fade;
};

} // namespace Vornhalt
