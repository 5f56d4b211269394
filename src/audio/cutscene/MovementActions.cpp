/*
 * Turns the percent of a timeline action into a change on an actor: a number sent to its
 * components, a local position, a local scale, or the anchors and pivot of its rectangle.
 * PercentAction works out the percent and calls Apply, which raises it to a floor and hands it on
 * to Move, where each concrete class blends between its own two ends. The transform and rectangle
 * movements also name, in CacheState, the properties they write, so that the revert log knows of
 * them.
 */
#include "audio/cutscene/PercentAction.h"
#include "engine/animation/timeline/RevertLog.h"
#include "engine/content/MethodCall.h"
#include "engine/ui/RectTransform.h"
#include "framework/math/Math.h"

namespace Vornhalt {
namespace {

using Engine::SceneObject;

/// Takes something from one value to another, and never less of the way than `minPercent`.
class MovementAction : public PercentAction {
public:
    void Describe(Engine::Fields& fields) override {
        PercentAction::Describe(fields);
        fields("minPercent", minPercent);
    }

private:
    virtual void Move(SceneObject& actor, float share) = 0;

    // The floor holds on the way back too, since reversing applies the percent of the start
    // through here. With minPercent 0.25 and a range from 0 to 1, a number going from 0 to 8 is 2
    // at the start, and again after a reversal. There is no upper bound here.
    void Apply(SceneObject& actor, float percent) final {
        Move(actor, std::max(minPercent.Value(), percent));
    }

    DataFloatField minPercent;
};

/// Hands a number to each of the actor's components that lists the method.
class SendAnimatedMessage final : public MovementAction {
public:
    void Describe(Engine::Fields& fields) override {
        MovementAction::Describe(fields);
        fields("MethodName", MethodName);
        fields("From", From);
        fields("To", To);
    }

private:
    // From 2 to 6 at share 0.5 sends 4. With the default ends the methods get the share itself.
    void Move(SceneObject& actor, float share) override {
        Engine::CallMethod(actor, MethodName, Engine::Lerp(From, To, share));
    }

    std::string MethodName;
    float From = 0;
    float To = 1;
};

/// Base of the movements of one of a transform's vectors.
class VectorMovement : public MovementAction {
public:
    void Describe(Engine::Fields& fields) override {
        MovementAction::Describe(fields);
        fields("startPosition", startPosition);
        fields("endPosition", endPosition);
    }

protected:
    glm::vec3 At(float share) const { return Math::Lerp(startPosition, endPosition, share); }

private:
    // Both ends are zero until set, which for a scale means no size at all, so a scale movement
    // needs its ends written out.
    glm::vec3 startPosition{0};
    glm::vec3 endPosition{0};
};

class LocalPositionMovement final : public VectorMovement {
    // The ends are places in the parent's space, not offsets from where the actor stands, so its
    // earlier position has no effect on the result.
    void Move(SceneObject& actor, float share) override { actor.Transform().SetLocalPosition(At(share)); }
    // Names the one property that Move writes; the two must be kept in step if Move comes to write
    // more.
    void CacheState(SceneObject& actor, Engine::RevertLog& log) override {
        log.Record(actor, "Transform.position");
    }
};

class LocalScaleMovement final : public VectorMovement {
    void Move(SceneObject& actor, float share) override { actor.Transform().SetLocalScale(At(share)); }
    void CacheState(SceneObject& actor, Engine::RevertLog& log) override {
        log.Record(actor, "Transform.scale");
    }
};

/// Passes over an actor that has no rectangle.
class AnchorAndPivotMovement final : public MovementAction {
public:
    void Describe(Engine::Fields& fields) override {
        MovementAction::Describe(fields);
        fields("startAnchorMin", startAnchorMin);
        fields("startAnchorMax", startAnchorMax);
        fields("startPivot", startPivot);
        fields("endAnchorMin", endAnchorMin);
        fields("endAnchorMax", endAnchorMax);
        fields("endPivot", endPivot);
    }

private:
    void Move(SceneObject& actor, float share) override {
        if (const auto rect = actor.GetComponent<Engine::RectTransform>()) {
            rect->SetAnchors(Math::Lerp(startAnchorMin, endAnchorMin, share),
                             Math::Lerp(startAnchorMax, endAnchorMax, share));
            rect->SetPivot(Math::Lerp(startPivot, endPivot, share));
        }
    }

    // Takes the same condition as Move, so that nothing is recorded for an actor that Move leaves
    // alone.
    void CacheState(SceneObject& actor, Engine::RevertLog& log) override {
        if (actor.GetComponent<Engine::RectTransform>())
            for (const char* property : {"Rect.anchorMax", "Rect.anchorMin", "Rect.pivot"})
                log.Record(actor, property);
    }

    // Start and end are equal by default, so a pair that is not set holds its value while the
    // others move.
    glm::vec2 startAnchorMin{0};
    glm::vec2 startAnchorMax{1};
    glm::vec2 startPivot{0.5f};
    glm::vec2 endAnchorMin{0};
    glm::vec2 endAnchorMax{1};
    glm::vec2 endPivot{0.5f};
};

ENGINE_REGISTER(SendAnimatedMessage);
ENGINE_REGISTER(LocalPositionMovement);
ENGINE_REGISTER(LocalScaleMovement);
ENGINE_REGISTER(AnchorAndPivotMovement);

} // namespace
} // namespace Vornhalt
