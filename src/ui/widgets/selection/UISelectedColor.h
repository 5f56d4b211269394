#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Text;
}

namespace Vornhalt {

class ButtonWithEvents;

/// Holds a row in a colour of its own: the entry whose sub-menu is open, or the player's own highscore.
class UISelectedColor final : public Engine::Component {
public:
    enum class Selection { NotSet, Selected, Unselected };

    void Describe(Engine::Fields& fields) override;

    void Select();
    void Deselect();

    Color selectedColor = Color::red;

private:
    void OnLoaded() override { FindParts(); }
    /// Also when it is added at run time.
    void OnCreate() override { FindParts(); }
    void FindParts();
    void Show(Color buttonColor, Color textColor);

    Color selectedTextColor = Color::blue;

    Selection selection = Selection::NotSet;
    Ref<ButtonWithEvents> button;
    Ref<Engine::Text> text;
    Color selectedButtonNormalTextColor;
};

} // namespace Vornhalt
