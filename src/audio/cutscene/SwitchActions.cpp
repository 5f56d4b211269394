/*
 * Switches actors on or off by comparing the percent of a timeline action with a mark. The state
 * is set anew at each application, so it follows the percent back when the timeline reverses.
 */
#include "audio/cutscene/PercentAction.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {
namespace {

/// The actor is active below a percent.
class DisableAtPercent final : public PercentAction {
public:
    void Describe(Engine::Fields& fields) override {
        PercentAction::Describe(fields);
        fields("disableAtPercent", disableAtPercent);
    }

private:
    void Apply(Engine::SceneObject& actor, float percent) override {
        // At the mark itself the actor is off, while EnableAtPercent has it on: the two are exact
        // opposites for equal marks.
        actor.SetActive(percent < disableAtPercent);
    }

    float disableAtPercent = 0;
};

/// The actor is active from a percent on.
class EnableAtPercent final : public PercentAction {
public:
    void Describe(Engine::Fields& fields) override {
        PercentAction::Describe(fields);
        fields("enableAtPercent", enableAtPercent);
    }

private:
    void Apply(Engine::SceneObject& actor, float percent) override {
        actor.SetActive(percent >= enableAtPercent);
    }

    float enableAtPercent = 0;
};

ENGINE_REGISTER(DisableAtPercent);
ENGINE_REGISTER(EnableAtPercent);

} // namespace
} // namespace Vornhalt
