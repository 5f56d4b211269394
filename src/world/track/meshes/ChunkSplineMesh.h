#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <glm/glm.hpp>

namespace Engine {
class Mesh;
class MeshFilter;
} // namespace Engine

namespace Vornhalt {

/// Builds a chunk's road, as its child: copies of one piece, bent along the spline and merged. Texture
/// channel 0 runs on from piece to piece, and channel 1 holds each vertex's distance along the chunk.
class ChunkSplineMesh final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Replaces its children and the road's history. Throws for a spline that is shorter than a piece.
    Routine CreateSplineMesh();
    void RemoveAllChildren();

    /// Of the first template, scaled.
    glm::vec3 PieceSize() const;

    /// What the latest generation made.
    std::vector<Ref<Engine::Transform>> combinedMeshes;

private:
    struct Generation;

    Routine DeformMeshToSpline(std::shared_ptr<Generation> generation, Ref<Engine::Mesh> piece, int index);
    void CombinePieces();

    /// The pieces, of which a road uses one. Each runs along z from 0.
    std::vector<Ref<Engine::MeshFilter>> Templates;
    glm::vec3 scale{14};
    /// The road's height above the spline.
    float splineOffsetY = -3.5f;
};

} // namespace Vornhalt
