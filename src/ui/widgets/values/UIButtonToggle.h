#pragma once

#include "ui/widgets/values/UIInteractableButton.h"

namespace Engine {
class Animator;
}

namespace Vornhalt {

/// Base of the widgets that show one of several texts, and slide from one to the next.
class UIChoiceButton : public UIInteractableButton {
public:
    void Describe(Engine::Fields& fields) override;
    void ButtonUpdate() final;

protected:
    /// One step, to the left (-1) or the right (1).
    virtual void Advance(int direction) = 0;
    /// The first text is shown without the animation.
    void ShowChoice(std::string_view choice);

    bool animateLeft = false;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    bool toUpper = false;

    Ref<Engine::Animator> toggleAnimator;
    bool initialDataSet = false;
};

/// On or off.
class UIButtonToggle final : public UIChoiceButton {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPopulation() override;

    /// Shows a value without telling the model.
    void SetValue(bool newValue);

    std::string localizedOnId;
    std::string localizedOffId;

private:
    void Advance(int /*direction*/) override { model.SetBool(!value); }
    void OnClicked(std::optional<float> /*x*/) override { model.SetBool(!value); }
    void UpdateText();

    bool value = false;
};

/// One of a list of choices, round and round. The model's double is its index.
class UIButtonToggleMultiple final : public UIChoiceButton {
public:
    void OnPopulation() override;
    void SetData(std::vector<std::string> choices) { data = std::move(choices); }

    std::vector<std::string> data;

private:
    void Advance(int direction) override;
    void OnClicked(std::optional<float> x) override;
    void OnModelChanged(double index);
    void UpdateText();

    double value = 0;
};

} // namespace Vornhalt
