#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <array>

namespace Engine {
class Material;
class Mesh;
class Renderer;
} // namespace Engine

namespace Vornhalt {

/// Lays a ribbon behind its object that stands along the object's up axis, so it twists as that rolls.
class Trail final : public Engine::Component {
public:
    static constexpr int capacity = 100;

    void Describe(Engine::Fields& fields) override;

    bool Emit() const { return emit; }
    /// Switching it off empties the ribbon.
    void SetEmit(bool value);
    /// Empties it, restores its tint and starts it anew.
    void StartClean();

    int PointCount() const { return pointCount; }

    /// Seconds that a point lasts.
    float time = 1;

private:
    struct Point {
        float timeCreated = 0;
        glm::vec3 position{0};
        glm::quat rotation = Engine::noRotation;

        float TimeAlive() const;
    };

    void OnStart() override;
    void OnLateUpdate() override { Step(); }
    void OnDestroy() override;

    void Step();
    void DropOldPoints();
    void CoarsenIfLong();
    Point PointHere() const;
    void InsertPoint(const Point& point);
    /// Moves the head, or leaves it behind for a new one.
    void Insert();
    void InsertInterpolatedPoints();
    void FadeOut();
    void SetTint(Color newTint);
    void BuildMesh();

    Ref<Engine::Material> material;
    /// The material's tint.
    std::string colorName = "_TintColor";
    // Evenly spaced over a point's life.
    std::vector<Color> colors;
    std::vector<float> widths;
    /// Beyond the least distance, a turn of these degrees or the most distance leaves a point behind.
    float maxAngle = 2;
    float minVertexDistance = 0.1f;
    float maxVertexDistance = 1;
    /// Each point beyond `optimizeCount` adds these to the angle and the distance, for good.
    float optimizeAngleInterval = 0.1f;
    float optimizeDistanceInterval = 0.05f;
    int optimizeCount = 30;
    /// Laid on a curve before each point that is left behind.
    int InterpolatedPoints = 0;
    bool emit = false;

    Ref<Engine::SceneObject> trailObj;
    Ref<Engine::Renderer> trailObjRenderer;
    Ref<Engine::Mesh> mesh;
    Ref<Engine::Material> instanceMaterial;
    Color orgColor = Color::white;
    Color tint = Color::white;
    glm::vec3 dontEmitOnPosition{0};
    std::array<Point, capacity> points; ///< The newest first.
    int pointCount = 0;
};

} // namespace Vornhalt
