#include "ui/widgets/list/UIScrollableElement.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scrollbar.h"

namespace Vornhalt {

ENGINE_REGISTER(UIScrollableElement);

void UIScrollableElement::Describe(Engine::Fields& fields) {
    fields("elementHeight", elementHeight);
    fields("scrollableSize", scrollableSize);
    fields("insetSize", insetSize);
    fields("visibleElements", visibleElements);
    fields("scrollbar", scrollbar);
}

void UIScrollableElement::Initialize(std::vector<Ref<Engine::SceneObject>> rows) {
    buttonList = std::move(rows);
    if (scrollbar) {
        scrollbar->onValueChanged.Clear();
        scrollbar->SetSize(ScrollRange() > 0 ? static_cast<float>(visibleElements) / buttonList.size() : 1);
        scrollbar->SetValue(1);
        scrollbar->SetInteractable(true);
        scrollbar->onValueChanged.Add(this, &UIScrollableElement::OnScrollbarChanged);
    }
    MoveTo(0);
}

void UIScrollableElement::ScrollToChildIndex(int index) {
    const float rowTop = elementHeight * index;
    float y = RectTransform().AnchoredPosition().y;
    if (rowTop <= y + scrollableSize - insetSize)
        y = Engine::Clamp(rowTop, 0, ScrollRange());
    else if (rowTop >= y + insetSize)
        y = std::min(rowTop - scrollableSize + elementHeight, ScrollRange());
    if (scrollbar)
        scrollbar->SetValue(GetScrollbarValueFromAnchoredPosition(y));
    MoveTo(y);
}

void UIScrollableElement::ScrollToButton(const Engine::Button& button) {
    const auto row = std::ranges::find(buttonList, Ref(button.Owner()));
    const int index = row - buttonList.begin();
    if (row != buttonList.end())
        ScrollToChildIndex(index == 1 ? 0 : index);
}

void UIScrollableElement::OnScrollbarChanged(float value) {
    MoveTo(GetAnchoredPositionFromScrollbar(value));
}

void UIScrollableElement::UpdateItemsInScrollView() {
    const float top = RectTransform().AnchoredPosition().y - elementHeight / 2;
    for (int i = 0; i < std::ssize(buttonList); ++i)
        if (const auto item = buttonList[i] ? buttonList[i]->GetComponent<IScrollViewItem>() : nullptr)
            item->SetIsInScrollView(elementHeight * i >= top && elementHeight * i < top + scrollableSize);
}

float UIScrollableElement::GetScrollbarValueFromAnchoredPosition(float y) const {
    return 1 - Engine::InverseLerp(0, ScrollRange(), y);
}

float UIScrollableElement::ButtonListLengthPixels() const {
    return RectTransform().SizeDelta().y;
}

Engine::RectTransform& UIScrollableElement::RectTransform() const {
    return Engine::RectTransform::Of(Owner());
}

float UIScrollableElement::ScrollRange() const {
    return std::max(0.f, elementHeight * buttonList.size() - scrollableSize);
}

void UIScrollableElement::MoveTo(float y) {
    RectTransform().SetAnchoredPosition({RectTransform().AnchoredPosition().x, y});
    UpdateItemsInScrollView();
}

} // namespace Vornhalt
