#pragma once

#include "framework/validation/PVBehaviour.h"
#include "ui/widgets/values/UIDataModel.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Vornhalt {

/// Base of the sliders and toggles in the rows of the options. Every change, from input or from the state,
/// reaches the widget through its model.
class UIInteractableButton : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Has it listen to its model; the state calls it when it fills the row.
    virtual void OnPopulation() {}
    /// Reads the menu direction; the state calls it in each update for the selected row.
    virtual void ButtonUpdate() {}

    Ref<Engine::Text> textComponent;
    UIDataModel model;

protected:
    /// From the start on, since the list clears a row's listeners after filling it.
    void OnStart() override;
    /// The button that it is in was clicked, at most ten times a second. `x` is where, in its own rectangle's
    /// space; none for a key or a pad.
    virtual void OnClicked(std::optional<float> /*x*/) {}

private:
    void AcceptClick();

    std::optional<float> lastClick;
};

} // namespace Vornhalt
