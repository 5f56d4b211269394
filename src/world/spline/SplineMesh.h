#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <glm/glm.hpp>

namespace Engine {
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Vornhalt {

class SplineEditor;

/// Builds a road, rail or wall along a `Spline`, as its children: pieces chosen at random from its
/// templates, laid one after another and bent onto the path. The build is spread over updates, in slices of
/// 0.03 s of real time, and lays the same pieces on every rebuild.
class SplineMesh final : public Engine::Component {
public:
    static constexpr float maxFrameTime = 0.03f;
    static constexpr int maxInstances = 1000;

    void Describe(Engine::Fields& fields) override;

    /// Replaces its children. It begins in earnest on its 37th step and ends with `status` "Done", unless
    /// it gave up with a warning.
    Routine CreateSplineMesh();
    /// Bends one piece, number `index`, onto the path at `cursor`, by the piece settings of `sp`, and moves
    /// the cursor past it.
    Routine DeformMeshToSpline(Ref<Engine::Mesh> piece, Ref<SplineMesh> sp, int index);
    void RemoveAllChildren();

    /// Of the first template, scaled.
    glm::vec3 pieceSize() const;

    Ref<SplineEditor> feed;
    std::vector<Ref<Engine::MeshFilter>> Templates;
    /// The path distance at which the first piece starts.
    float z = 0;
    glm::vec3 scale{1};
    /// Added to the height of every vertex above the path.
    float splineOffsetY = 0;
    bool recalculateNormals = false;
    /// A gap chosen from `spacing` after each piece.
    bool useSpacing = false;
    std::vector<float> spacing;
    /// Merges the pieces once they are laid.
    bool BakeToOneMesh = false;
    /// Each vertex's path distance into texture channel 1.
    bool BakeZIntoUV2 = false;
    /// Runs texture channel 0 on along the path, a piece's length a unit.
    bool AdjustUvs = false;
    /// Turns each piece's V round before it is stretched.
    bool FlipUv = true;
    /// The engine does not batch static objects, so nothing reads it.
    bool MakeStatic = false;
    /// Asks for a rebuild; nothing here reads it.
    bool ForceUpdate = false;

    /// Its z is the start of the next piece.
    glm::vec3 cursor{0};
    /// How far the build has come.
    std::string status;
    /// What the last merge made.
    std::vector<Ref<Engine::Transform>> combinedMeshes;

private:
    void OnCreate() override { ForceUpdate = false; }
    void OnUpdate() override;
    void Combine();

    Engine::Random random;
    double lastUpdate = 0;
    double updateAtTime = 0;
};

} // namespace Vornhalt
