#pragma once

#include "audio/cutscene/LinkedValues.h"
#include "engine/animation/timeline/TimelineAction.h"
#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Text;
}

namespace Vornhalt {

/// A timeline action that takes something of a text from one value to another. Without a text it does
/// nothing.
class TextValueAction : public Engine::TimelineAction {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateTime(float time) override { LerpValue(duration > 0 ? time / duration : 1); }
    void SetTime(float time) override;
    void End() override { Finish(1); }
    void ReverseTrigger() override { ReverseEnd(); }
    void ReverseEnd() override { Finish(0); }

protected:
    /// `t` goes from 0 at the action's start to 1 at its end.
    void LerpValue(float t);

private:
    virtual void Show(Engine::Text& target, float value) = 0;
    virtual void Finish(float t) { LerpValue(t); }

    DataFloatField From;
    DataFloatField To;
    DataCurveField Curve{Engine::Curve::Linear(0, 0, 1, 1)};
    bool UseCurve = false;
    // The stretch of the way that it covers, from 0 to 1. It holds `From` up to the minimum.
    DataFloatField startPercent;
    DataFloatField endPercent;
    DataFloatField minimumPercent;
    Ref<Engine::Text> text;
};

/// Counts, with a tick for each change of the text after its first.
class TextValueCounter final : public TextValueAction {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Show(Engine::Text& target, float value) override;
    void Finish(float t) override;

    bool OverrideFormatWithVisualPercent = false;
    std::string format = "{0}";
    bool playSound = false;

    bool active = false;
};

/// Fades a text.
class TextAlpha final : public TextValueAction {
    void Show(Engine::Text& target, float value) override;
};

/// Writes a number into the text beside it, once, at its start.
class TextValue final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override;

    DataFloatField value;
    std::string format = "{0}";

    Ref<Engine::Text> text;
};

} // namespace Vornhalt
