/*
 * Keeps a global list of standalone screens and shows or hides them through an animator or a
 * canvas group. A screen enters the list and is hidden when it is created, and leaves the list
 * when it is destroyed.
 */
#include "ui/views/View2D.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Vornhalt {
namespace {

struct Registry {
    std::vector<Ref<ViewBase>> views;
};

} // namespace

ENGINE_REGISTER(View2D);

const std::vector<Ref<ViewBase>>& ViewBase::Views() {
    return Engine::Global<Registry>().views;
}

void ViewBase::OnCreate() {
    Engine::Global<Registry>().views.push_back(this);
    Hide();
}

void ViewBase::OnDestroy() {
    std::erase(Engine::Global<Registry>().views, Ref<ViewBase>(this));
}

void View2D::Describe(Engine::Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("animator", animator);
}

void View2D::Show() {
    // A canvas authored at 5 goes to 6 on the first call, to 5 on the second and to 6 on the
    // third. Hiding does not touch the order.
    for (const auto& [canvas, originalOrder] : originalSortingOrders)
        canvas->sortingOrder += canvas->sortingOrder > originalOrder ? -1 : 1;
    SetShown(true);
}

void View2D::OnCreate() {
    for (const Ref<Engine::Canvas>& canvas : Owner().GetComponentsInChildren<Engine::Canvas>())
        originalSortingOrders.emplace_back(canvas, canvas->sortingOrder);
    ViewBase::OnCreate();
}

void View2D::SetShown(bool isShown) {
    if (animator)
        animator->SetBool("isShown", isShown);
    else
        canvasGroup->alpha = isShown ? 1 : 0;
    // Input follows the flag at once in both cases, even while an animator is still fading the
    // screen.
    canvasGroup->SetInteractable(isShown);
    canvasGroup->blocksRaycasts = isShown;
}

} // namespace Vornhalt
