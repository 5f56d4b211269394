#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <array>
#include <optional>

namespace Engine {
class LineRenderer;
class Material;
} // namespace Engine

namespace Vornhalt {

/// Draws a smooth curve through its object's recent positions, with the line renderer beside it.
class LineTrails final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool Emit() const { return emit; }
    /// Switching it off empties the trail.
    void SetEmit(bool value);
    /// Empties the trail and starts it anew.
    void StartClean();
    /// In: activates its object and emits. Out: stops emitting, and deactivates its object a second later.
    void Fade(bool active);
    void SetMaterial(Ref<Engine::Material> mat);

    int PointCount() const { return pointCount; }
    /// The curve at `t` points behind the head, from 1 to two less than their number.
    glm::vec3 GetPoint(float t) const;

private:
    static constexpr int capacity = 20;

    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override { Step(); }

    void Step();
    void FinishFadeIfDue();
    void InsertPoint();
    /// Moves the head, or leaves it behind for a new one.
    void Insert();
    glm::vec3 GetCurrentPosition() const;
    void UpdateSplineWhole();

    Ref<Engine::Material> material;
    /// Between two fixed points.
    float maxVertexDistance = 1;
    /// Each point beyond `optimizeCount` adds this to that distance, for good.
    float optimizeDistanceInterval = 0.05f;
    int optimizeCount = 30;
    /// Drawn between two fixed points.
    int InterpolatedPoints = 0;
    bool SmoothSamplePosition = false;

    Ref<Engine::LineRenderer> trailObj;
    bool emit = false;
    glm::vec3 dontEmitOnPosition{0};
    std::array<glm::vec3, capacity> points{}; ///< The newest first.
    int pointCount = 0;
    /// The square of how far the head has come towards being fixed, in 0..1.
    float uvAdjustment = 0;
    /// When it began to fade out, on the game clock.
    std::optional<double> timeFade;
};

} // namespace Vornhalt
