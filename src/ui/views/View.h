#pragma once

#include "framework/validation/PVBehaviour.h"

#include <optional>

namespace Engine {
class Button;
}

namespace Vornhalt {

class UIList;
class UITransition;
struct UIItemData;

/// One screen of the menu scene, which the states show and hide. Unless a subclass animates it, that only
/// switches its object. `left` picks the side that an animation uses.
class View : public PVBehaviour {
public:
    /// Seconds between the animations of two rows of a list.
    static constexpr float rowStagger = 0.03f;

    /// These send the rows in or out one after another, and give the delay at which a further one would go.
    static float In(UIList& list, bool left, float delay);
    static float Out(UIList& list, bool left, float delay);
    static void InInstantly(UIList& list, bool left);
    static void OutInstantly(UIList& list, bool left);
    /// Writes the item on the button's first text, and names the button after it.
    static void PopulateButton(const UIItemData& menuItem, Engine::Button& button);

    virtual void SetActive(bool value);
    virtual void TransitionIn() { SetActive(true); }
    virtual void TransitionIn(bool /*left*/) { SetActive(true); }
    virtual void TransitionOut() { SetActive(false); }
    virtual void TransitionOut(bool /*left*/) { SetActive(false); }
    virtual void TransitionOutDirectly() { SetActive(false); }

protected:
    /// Centres the view, wherever its author has put it.
    void OnValidation(const OperationResultHandler& handler) override;

    /// The one on its own object; it may have none.
    Ref<UITransition> Transition() const;

private:
    mutable Ref<UITransition> ownTransition;
};

/// A view that stays until its animation out has ended.
class AnimatedView : public View {
public:
    /// False while it is animating in or out.
    bool IsInteractable() const;

    void TransitionIn() override { TransitionIn(false); }
    /// From the left it takes three times as long.
    void TransitionIn(bool left) override;
    void TransitionInDirectly(bool left);
    void TransitionOut() override { TransitionOut(false); }
    void TransitionOut(bool left) override;
    void TransitionOutDirectly() override;

private:
    void OnUpdate() override;

    bool inactivateOnTransitionComplete = false;
};

/// A view that stays for a quarter of a second, unscaled, after it was sent out.
class LingeringView : public View {
public:
    void TransitionIn() override { TransitionIn(false); }
    void TransitionIn(bool left) override;
    void TransitionInDirectly(bool left);
    void TransitionOut() override { TransitionOut(false); }
    void TransitionOut(bool left) override;
    void TransitionOutDirectly() override;

protected:
    void CancelPendingHide();

private:
    std::optional<int> transitionHandle;
};

} // namespace Vornhalt
