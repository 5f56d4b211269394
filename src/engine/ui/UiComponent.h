#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// What a component wants along one axis of a layout. A negative number is no wish.
struct SizeWish {
    float min = -1;
    float preferred = -1;
    /// Its share of the room that is left when all have their preferred size.
    float flexible = -1;
};

/// Base of the components that work within their object's rectangle.
class UiComponent : public Component {
public:
    /// See `RectTransform::Of`.
    Engine::RectTransform& RectTransform() const;

    /// Along x (0) or y (1). Widths are settled before heights are asked for.
    virtual SizeWish Measure(int /*axis*/) { return {}; }
    /// Whether a pointer within its rectangle hits its object, rather than what is behind.
    virtual bool CatchesPointer() const { return false; }

protected:
    // An override of either calls this one.
    void OnLoaded() override { RectTransform(); }
    void OnCreate() override;

    /// Its rectangle's size or pivot changed. Also on components that have not been created.
    virtual void OnResized() {}

    /// Has the layouts that depend on this object redone before the next picture.
    void MarkLayoutDirty() const;

private:
    friend class Engine::RectTransform;

    mutable Ref<Engine::RectTransform> rectTransform;
};

} // namespace Engine
