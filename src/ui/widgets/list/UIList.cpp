#include "ui/widgets/list/UIList.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/widgets/MenuSound.h"
#include "ui/widgets/list/UIScrollableElement.h"
#include "ui/widgets/selection/Dispatchers.h"

namespace Vornhalt {

using Engine::Button;
using Engine::Navigation;

struct UIList::Fade {
    static constexpr float secondsBetweenRows = 0.03f;
    static constexpr float usualDuration = 0.15f;

    float AlphaOf(int row, float elapsed) const {
        if (row < startIndex)
            return 1;
        const float rowElapsed = elapsed - secondsBetweenRows * row - (row > startIndex ? secondDelay : 0);
        return rowElapsed < duration ? Engine::Lerp(startAlpha, endAlpha, rowElapsed / duration) : endAlpha;
    }

    void Show(const Engine::Transform& list, float elapsed) const {
        for (int row = 0; row < list.ChildCount(); ++row)
            list.Child(row).Owner().GetOrAddComponent<Engine::CanvasGroup>()->alpha = AlphaOf(row, elapsed);
    }

    float startAlpha;
    float endAlpha;
    Action onComplete;
    int startIndex;
    float duration;
    float startTime;
    float secondDelay;
};

ENGINE_REGISTER(UIList);

void UIList::Describe(Engine::Fields& fields) {
    fields("itemTemplate", itemTemplate);
    fields("wrap", wrap);
    fields("useVerticalNavigation", useVerticalNavigation);
    fields("useHorizontalNavigation", useHorizontalNavigation);
    fields("scrollSpeedPerTick", scrollSpeedPerTick);
    fields("buttonAbove", buttonAbove);
    fields("buttonBelow", buttonBelow);
}

void UIList::DestroyAllChildrens() {
    RemoveAllListeners();
    for (const Ref<Button>& button : AllButtons()) {
        if (!EnablePooling) {
            // Out of the layout at once, so that the new rows stand where they will stay in this update too.
            button->Owner().SetActive(false);
            Engine::Destroy(button->Owner());
            continue;
        }
        button->Owner().SetActive(false);
        button->Transform().SetParent(nullptr, Engine::Keep::LocalPose);
        pooledItems.push_back(button);
    }
}

void UIList::SetNavigationEnabled(bool on) {
    for (const Ref<Button>& row : buttons)
        if (row)
            row->navigation.mode = on ? Navigation::Mode::Explicit : Navigation::Mode::None;
}

void UIList::FadeChildren(float startAlpha, float endAlpha, Action onComplete, int startIndex, float duration,
                          float delay, float secondDelay) {
    fade.Stop();
    if (Owner().IsActiveInHierarchy())
        fade = StartRoutine(RunFade({startAlpha, endAlpha, std::move(onComplete), startIndex,
                                     duration == usualFade ? Fade::usualDuration : duration,
                                     Engine::Time::Now() + delay, secondDelay}));
}

const UIList::Rows& UIList::PopulateRows(const Plan& plan) {
    Init();
    DestroyAllChildrens();
    buttons.clear();
    Engine::Transform& parent = scrollRect ? scrollRect->content->Transform() : Transform();
    for (const Ref<Button>& rowTemplate : plan.templates) {
        Button& row = GetOrCreateButton(rowTemplate ? rowTemplate : itemTemplate, parent);
        row.Transform().SetLocalPosition(glm::vec3(0));
        row.Transform().SetLocalRotation(Engine::noRotation);
        row.Transform().SetLocalScale(glm::vec3(1));
        plan.fill(std::ssize(buttons), row);
        buttons.emplace_back(row);
    }

    if (!plan.useNavigation)
        SetNavigationEnabled(false);
    for (int i = 0; plan.useNavigation && i < std::ssize(buttons); ++i)
        SetNavigation(i, plan);
    if (plan.useNavigation && !buttons.empty())
        LinkButtonsBesideRows();
    return buttons;
}

void UIList::OnValidation(const OperationResultHandler&) {
    AssertField(itemTemplate, "itemTemplate");
    Init();
}

void UIList::Init() {
    if (std::exchange(isInited, true))
        return;
    scrollRect = Owner().GetComponent<Engine::ScrollView>();
    scrollableElement = Owner().GetComponent<UIScrollableElement>();
    for (const Ref<Button>& authoredRow : AllButtons())
        Engine::Destroy(authoredRow->Owner());
}

UIList::Rows UIList::AllButtons() const {
    return Owner().GetComponentsInChildren<Button>(Engine::Inactive::Include);
}

void UIList::RemoveAllListeners() {
    for (const Ref<Button>& button : AllButtons())
        button->onClick.Clear();
}

Button& UIList::GetOrCreateButton(Ref<Button> rowTemplate, Engine::Transform& parent) {
    std::erase(pooledItems, nullptr);
    if (!EnablePooling || pooledItems.empty())
        return *Engine::Instantiate(rowTemplate, parent);
    Button& row = *pooledItems.back();
    pooledItems.pop_back();
    row.Transform().SetParent(parent, Engine::Keep::LocalPose);
    row.Owner().SetActive(true);
    return row;
}

void UIList::SetNavigation(int index, const Plan& plan) {
    const Ref<Button> row = buttons[index];
    row->navigation = {.mode = Navigation::Mode::Explicit};
    if (useVerticalNavigation) {
        row->navigation.up = GetNext(index, -1);
        row->navigation.down = GetNext(index, 1);
    }
    if (useHorizontalNavigation) {
        row->navigation.left = GetNext(index, -1);
        row->navigation.right = GetNext(index, 1);
    }

    row->onClick.Clear();
    row->onClick.Add(this, [index, row, submit = plan.submit] { submit(index, *row); });
    row->Owner().GetOrAddComponent<CancelDispatcher>()->Canceled = {
        this, [this](Engine::SceneObject& object) { EventCancel(*this, object); }};
    const auto onSelected = [this, index, row, select = plan.select] {
        lastSelectedIndex = index;
        PlayMenuSound(AudioShortcut::SFX_MENU_NAVIGATE);
        select(index, *row);
    };
    row->Owner().GetOrAddComponent<SelectDispatcher>()->Selected = {this, onSelected};
}

void UIList::LinkButtonsBesideRows() {
    if (buttonAbove) {
        buttons.front()->navigation.up = buttonAbove;
        buttonAbove->navigation = {.mode = Navigation::Mode::Explicit, .down = buttons.front()};
    }
    if (buttonBelow) {
        buttons.back()->navigation.down = buttonBelow;
        buttonBelow->navigation = {.mode = Navigation::Mode::Explicit, .up = buttons.back()};
    }
}

Ref<Button> UIList::GetNext(int index, int direction) const {
    const int count = std::ssize(buttons);
    const int next = index + direction;
    return wrap || (next >= 0 && next < count) ? buttons[(next + count) % count] : nullptr;
}

Routine UIList::RunFade(Fade fadeToRun) {
    const int fadedCount = Transform().ChildCount() - fadeToRun.startIndex;
    const float length = fadeToRun.secondDelay + Fade::secondsBetweenRows * fadedCount + fadeToRun.duration;
    for (float elapsed = 0; (elapsed = Engine::Time::Now() - fadeToRun.startTime) < length;) {
        fadeToRun.Show(Transform(), elapsed);
        co_yield nextStep;
    }
    fadeToRun.Show(Transform(), std::numeric_limits<float>::infinity());
    fadeToRun.onComplete();
}

} // namespace Vornhalt
