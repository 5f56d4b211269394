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
    void Describe(Engine::Fields& fields) override;

    using AnimatedView::TransitionIn;
    void TransitionIn(bool left) override;

    Ref<UIList> listStart;
    Ref<UIConfirmDialog> confirmDialog;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnLateUpdate() override;

    /// Where keys and pads go down to from the last row.
    Ref<Engine::Button> buttonBelowList;
};

class ViewExtraCredits final : public AnimatedView {
public:
    Ref<UIIndicatorList> inputIndicators;

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

} // namespace Vornhalt
