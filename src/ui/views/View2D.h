#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <utility>
#include <vector>

namespace Engine {
class Animator;
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Vornhalt {

/// A screen that stands apart from the menu scene's registry. It is created hidden.
class ViewBase : public Engine::Component {
public:
    /// All that exist.
    static const std::vector<Ref<ViewBase>>& Views();

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// One that is shown by its animator's flag "isShown" or, without an animator, by its group's alpha.
class View2D : public ViewBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// Each call moves its canvases one step to the front, or back to where they were authored.
    void Show() override;
    void Hide() override { SetShown(false); }

protected:
    void OnCreate() override;

private:
    void SetShown(bool isShown);

    Ref<Engine::CanvasGroup> canvasGroup;
    Ref<Engine::Animator> animator;
    std::vector<std::pair<Ref<Engine::Canvas>, int>> originalSortingOrders;
};

} // namespace Vornhalt
