/*
 * Builds a road by cloning one template piece, bending each clone onto the spline and merging the
 * results. CreateSplineMesh prepares a Generation and then waits for DeformMeshToSpline on one
 * piece after another, so they add to a single history in order. Bending gives way to the rest of
 * the program whenever its slice of real time is used up. The finished history reaches the chunk's
 * geometry only once the pieces are combined.
 */
#include "world/track/meshes/ChunkSplineMesh.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/Instantiate.h"
#include "world/track/chunks/ChunkController.h"
#include "world/track/meshes/ChunkSplineGeometry.h"
#include "world/track/meshes/CombineChildrenExtended.h"
#include "world/track/meshes/MendUtils.h"

namespace Vornhalt {
namespace {

/// So that a chunk always gets the same piece.
constexpr int templateSeed = 1000;
// In seconds of real time.
constexpr float longestSlice = 0.03f;
// Exceeding this only logs a warning after the road is done; it does not stop the work.
constexpr float slowGeneration = 30;

} // namespace

/// What the pieces of one road share.
struct ChunkSplineMesh::Generation {
    Level::ImprovedSpline spline;
    Level::ImprovedSplineLengthData lengthData;
    Level::ChunkBlueprintMeta history;
    float pieceLength = 0;
    /// A piece's length once it is stretched so that a whole number of them covers the spline.
    float stepSize = 0;
};

ENGINE_REGISTER(ChunkSplineMesh);

void ChunkSplineMesh::Describe(Engine::Fields& fields) {
    fields("Templates", Templates);
    fields("scale", scale);
    fields("splineOffsetY", splineOffsetY);
    fields("combinedMeshes", combinedMeshes);
}

Routine ChunkSplineMesh::CreateSplineMesh() {
    const float startTime = Engine::Time::Real();
    const auto controller = Owner().GetComponentInParent<Level::ChunkController>();
    RemoveAllChildren();
    combinedMeshes.clear();
    // An empty history goes in first, so that during the generation, or if it ends early, the
    // geometry does not describe the meshes just removed.
    controller->Geometry()->roadHistory = std::make_shared<Level::ChunkBlueprintMeta>();

    const Ref<Engine::MeshFilter> pieceTemplate =
        Templates.at(Engine::Random(templateSeed).Range(0, static_cast<int>(Templates.size())));
    if (!pieceTemplate) {
        Engine::Log::Warning("Bailing CreateSplineMesh, Templates contained null");
        co_return;
    }

    const auto generation = std::make_shared<Generation>();
    generation->spline = controller->Spline;
    generation->lengthData = controller->GetChunkLocalSplineLength();
    generation->history.GetLocalNormalizedLengths(generation->lengthData);
    generation->pieceLength = pieceTemplate->sharedMesh->Bounds().size.z * scale.z;
    const float length = generation->lengthData.TotalLength;
    // Rounding down means that pieces are stretched but not squeezed. The test avoids dividing by
    // 0 for a flat template, which then fails below like a spline that is too short.
    const int pieceCount =
        generation->pieceLength > 0 ? Engine::FloorToInt(length / generation->pieceLength) : 0;
    if (pieceCount == 0) {
        Engine::Log::Error("Mesh increment missmatch in stepsize, current length0 total length: {}", length);
        throw std::runtime_error("Missmatch exception!");
    }
    // A spline of 100 with pieces of 28 gets 3 pieces of about 33.3 each, a stretch of about 1.19.
    generation->stepSize = length / pieceCount;

    for (int index = 0; index < pieceCount; ++index) {
        const Ref<Engine::MeshFilter> piece = Engine::Instantiate(pieceTemplate, Transform());
        piece->Transform().SetLocalPosition(Transform().LocalPosition());
        piece->Transform().SetLocalRotation(Transform().LocalRotation());
        piece->Transform().SetLocalScale(glm::vec3(1));
        // The pieces must not overlap in time: each bend holds a reference into the history's
        // segments, which the next AddSegment could invalidate.
        co_yield DeformMeshToSpline(generation, piece->OwnMesh(), index);
    }
    CombinePieces();
    controller->Geometry()->roadHistory =
        std::make_shared<Level::ChunkBlueprintMeta>(std::move(generation->history));

    if (Engine::Time::Real() - startTime > slowGeneration)
        Engine::Log::Warning("Timeout with instantiate count: {}", pieceCount);
}

// The shared pointer is taken by value, so that the routine itself keeps the generation alive
// while it is suspended.
Routine ChunkSplineMesh::DeformMeshToSpline(std::shared_ptr<Generation> generation, Ref<Engine::Mesh> piece,
                                            int index) {
    // All changes are made to this copy and written back at the end, so the piece is not seen half
    // bent when the routine yields.
    Engine::MeshData bent = piece->Data();
    // A template may lack either channel, and the loop indexes both for each vertex.
    bent.uvs[0].resize(bent.VertexCount());
    bent.uvs[1].resize(bent.VertexCount());

    Level::MetaContainer& segment = generation->history.AddSegment(bent.VertexCount());
    // Stored before the loop overwrites the positions, so that the road can be bent again from its
    // unbent shape.
    segment.originalPosition = bent.positions;
    segment.meshScale = scale;
    segment.meshOffset = {0, splineOffsetY, 0};
    segment.meshScaleRatio = generation->stepSize / generation->pieceLength;

    float sliceStart = Engine::Time::Real();
    for (int i = 0; i < bent.VertexCount(); ++i) {
        const Level::MendUtils::RoadVertex vertex =
            Level::MendUtils::BendRoadVertex(segment, i, generation->stepSize * index, segment.meshScaleRatio,
                                             generation->lengthData, generation->spline);
        segment.pointLengths.push_back(vertex.distance);
        bent.positions[i] = vertex.position;
        // The texture runs against the piece's own direction. With pieces of 28, index 2 maps 1 to
        // 56 and 0 to 84, and index 3 maps 1 to 84, so the seam does not show. Using the
        // unstretched length lets the texture stretch with the piece.
        bent.uvs[0][i].y = (index + 1 - bent.uvs[0][i].y) * generation->pieceLength;
        bent.uvs[1][i] = {vertex.distance, 0};
        // Checked after a vertex is done, so each slice makes progress however slow the machine
        // is.
        if (Engine::Time::Real() > sliceStart + longestSlice) {
            co_yield nextStep;
            sliceStart = Engine::Time::Real();
        }
    }
    // Throws for a piece without vertices.
    segment.length = segment.pointLengths.at(0);
    bent.RecalculateNormals();
    piece->Edit() = std::move(bent);
    piece->RecalculateBounds();
}

void ChunkSplineMesh::CombinePieces() {
    const Ref<CombineChildrenExtended> combiner = Owner().GetOrAddComponent<CombineChildrenExtended>();
    combiner->destroyAfterOptimized = true;
    combinedMeshes = combiner->Combine();
    // As children of the road, they are found by RoadMesh and cleared by the next generation.
    for (const Ref<Engine::Transform>& combined : combinedMeshes)
        combined->SetParent(Transform());
}

void ChunkSplineMesh::RemoveAllChildren() {
    // Destruction has to be immediate: a deferred one would leave the child count unchanged and
    // the loop would not end.
    while (Transform().ChildCount() > 0)
        Engine::DestroyImmediate(Transform().Children().back());
}

glm::vec3 ChunkSplineMesh::PieceSize() const {
    return Templates.at(0)->sharedMesh->Bounds().size * scale;
}

} // namespace Vornhalt
