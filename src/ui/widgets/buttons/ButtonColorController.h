#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/controls/Button.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Text;
}

namespace Vornhalt {

/// Fades the button beside it, with its first text, out and in again on unscaled time.
class ButtonColorController final : public Engine::Component {
public:
    enum class Transition { In, Out };

    void Describe(Engine::Fields& fields) override;

    /// Takes the present colours as those of being faded in.
    void Sample();
    /// Does nothing when that is the way it last went; it starts faded in.
    void Fade(float duration, Transition direction);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FadeIn(float duration) { Fade(duration, Transition::In); }
    void FadeOut(float duration) { Fade(duration, Transition::Out); }

    Engine::Curve tween = Engine::Curve::EaseInOut(0, 0, 1, 1);

    Ref<Engine::Button> button;
    Ref<Engine::Text> text;
    Engine::ColorBlock sampledColorBlock;
    Color sampledTextColor;
    float fadeStarted = 0;
    float fadeDuration = 0;
    Transition transition = Transition::In;
    bool isFading = false;
};

} // namespace Vornhalt
