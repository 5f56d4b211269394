/*
 * Declares the animated views of the front menu, whose public elements are filled in by validation
 * and are not to be used before it.
 */
#pragma once

#include "ui/views/View.h"

namespace Vornhalt {

class UIConfirmDialog;
class UIIndicatorList;

class ViewTitleMenu final : public AnimatedView {};

class ViewLanguageMenu final : public AnimatedView {
public:
    Ref<UIList> list;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

/// The main menu. It never comes back with its dialog open.
class ViewStartMenu final : public AnimatedView {
public:
    using AnimatedView::TransitionIn;
    // Overriding this form alone would hide the one without arguments, which is why the base's
    // name is brought in above.
    void TransitionIn(bool left) override;

    Ref<UIList> listStart;
    Ref<UIConfirmDialog> confirmDialog;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

class ViewExtraCredits final : public AnimatedView {
public:
    Ref<UIIndicatorList> inputIndicators;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

} // namespace Vornhalt
