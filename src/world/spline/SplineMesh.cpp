/*
 * Fills a path with bent copies of template meshes over many updates. CreateSplineMesh clears the
 * children, waits, then lays one piece at a time; DeformMeshToSpline bends each one and moves the
 * cursor on, which is what brings the loop to its end. Both work on the same cursor, random source
 * and status, so one build has to finish before another starts on the same object. A build that
 * covers the path ends in Combine, which merges the pieces if asked.
 */
#include "world/spline/SplineMesh.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "world/spline/Spline.h"
#include "world/spline/SplineEditor.h"
#include "world/track/meshes/CombineChildrenExtended.h"

namespace Vornhalt {
namespace {

/// So that a rebuild lays the same pieces and gaps.
constexpr std::uint64_t pieceSeed = 1000;
/// The build proper starts on the step after this many.
constexpr int stepsBeforeBuild = 37;
// In seconds of real time; passing it only logs a warning and stops nothing.
constexpr float slowBuild = 30;

} // namespace

ENGINE_REGISTER(SplineMesh);

void SplineMesh::Describe(Engine::Fields& fields) {
    fields("feed", feed);
    fields("Templates", Templates);
    fields("ForceUpdate", ForceUpdate);
    fields("MakeStatic", MakeStatic);
    fields("splineOffsetY", splineOffsetY);
    fields("recalculateNormals", recalculateNormals);
    fields("scale", scale);
    fields("useSpacing", useSpacing);
    fields("spacing", spacing);
    fields("BakeToOneMesh", BakeToOneMesh);
    fields("BakeZIntoUV2", BakeZIntoUV2);
    fields("z", z);
    fields("lastUpdate", lastUpdate);
    fields("updateAtTime", updateAtTime);
    fields("FlipUv", FlipUv);
    fields("combinedMeshes", combinedMeshes);
    fields("AdjustUvs", AdjustUvs);
}

void SplineMesh::OnUpdate() {
    // The vertices of the pieces hold path positions, so any scale on the parent would pull the
    // road off its path.
    Transform().SetLocalScale(glm::vec3(1));
}

Routine SplineMesh::CreateSplineMesh() {
    RemoveAllChildren();
    status = "About to update";
    for (int step = 0; step < stepsBeforeBuild; ++step)
        co_yield nextStep;

    const float length = feed->spline().path.totalLength;
    cursor = {0, 0, z};
    random = Engine::Random(pieceSeed);
    int i = 0;
    float sliceStart = Engine::Time::Real();
    // Pieces 10 long on a length of 95 come to ten, the last one starting at 90. The limit on
    // instances bounds the loop when pieces are very short.
    while (cursor.z < length + z && i < maxInstances) {
        const float previous = cursor.z;
        // Templates must not be empty, since at() throws on any index then.
        const Ref<Engine::MeshFilter> pieceTemplate =
            Templates.at(random.Range(0, static_cast<int>(Templates.size())));
        // Giving up here keeps the pieces already laid, but skips the merge and leaves status at
        // the last piece.
        if (!pieceTemplate) {
            Engine::Log::Warning("Bailing CreateSplineMesh, Templates contained null ({})", Name());
            co_return;
        }
        const Ref<Engine::MeshFilter> piece = Engine::Instantiate(pieceTemplate);
        status = fmt::format("Piece {}", i);
        // The cursor has moved on only once this routine has run to its end, and the length check
        // below relies on that.
        co_yield DeformMeshToSpline(&piece->OwnMesh(), this, i);
        piece->Transform().SetParent(Transform());
        // The bent vertices are already path positions, so the piece itself must add no offset or
        // scale.
        piece->Transform().SetPosition(glm::vec3(0));
        piece->Transform().SetLocalScale(glm::vec3(1));
        ++i;
        // A flat mesh, or a negative gap as long as the piece, would leave the cursor in place and
        // repeat the same spot up to the limit.
        if (previous >= cursor.z) {
            Engine::Log::Warning("Bailing CreateSplineMesh, part did not have z length ");
            co_return;
        }
        if (Engine::Time::Real() - sliceStart > maxFrameTime) {
            co_yield nextStep;
            sliceStart = Engine::Time::Real();
        }
    }

    if (i == maxInstances)
        Engine::Log::Warning("SplineMesh did not complete, reached maxInstances {}", maxInstances);
    else
        Combine();
    if (Engine::Time::Real() - sliceStart > slowBuild)
        Engine::Log::Warning("Timeout with instantiate count: {}", i);
    status = "Done";
}

Routine SplineMesh::DeformMeshToSpline(Ref<Engine::Mesh> piece, Ref<SplineMesh> sp, int index) {
    Spline& spline = sp->feed->spline();
    const float end = spline.path.totalLength + z;
    float sliceStart = Engine::Time::Real();
    // Measured before bending, while the piece still lies straight along z. A mesh 10 long at a z
    // scale of 2 with a gap of 3 advances the cursor by 23.
    float zSize = piece->Bounds().size.z * sp->scale.z;
    if (sp->useSpacing && !sp->spacing.empty())
        zSize += sp->spacing[random.Range(0, static_cast<int>(sp->spacing.size()))];

    // The work is done on a copy held across the yields and put back in one go, so the piece never
    // shows half bent.
    Engine::MeshData bent = piece->Data();
    const int count = bent.VertexCount();
    // Tells when the time slice is used up and notes the progress. The yield and the restart of
    // the clock stay with the caller, since a co_yield in here would suspend the lambda instead of
    // the routine.
    const auto slice = [&](std::string_view what, int vertex) {
        if (Engine::Time::Real() - sliceStart <= maxFrameTime)
            return false;
        status = fmt::format("{} {}/{}", what, vertex, count);
        return true;
    };

    if (BakeZIntoUV2)
        bent.uvs[1].resize(count);
    for (int v = 0; v < count; ++v) {
        glm::vec3 p = bent.positions[v] * sp->scale + cursor;
        p.y += sp->splineOffsetY;
        // Flattens what overhangs against the end of the path, so the last piece does not run on
        // over the first.
        p.z = std::min(p.z, end);
        bent.positions[v] = spline.GetSplineTransformWithXYOffset(p).position;
        if (BakeZIntoUV2)
            bent.uvs[1][v] = {p.z, 0};
        if (slice("vert", v)) {
            co_yield nextStep;
            sliceStart = Engine::Time::Real();
        }
    }

    if (AdjustUvs) {
        bent.uvs[0].resize(count);
        for (int v = 0; v < count; ++v) {
            const glm::vec2 uv = bent.uvs[0][v];
            // Turns V into units of distance. With a zSize of 10, piece 2 and V 0.25 flipped give
            // 0.75 * 10 + 20 = 27.5; pieces of equal zSize join without a jump, as piece 2 ends at
            // 30 where piece 3 begins.
            const float along = (FlipUv ? 1 - uv.y : uv.y) * zSize;
            bent.uvs[0][v] = {uv.x, along + zSize * index};
            if (slice("uv", v)) {
                co_yield nextStep;
                sliceStart = Engine::Time::Real();
            }
        }
    }

    if (sp->recalculateNormals)
        bent.RecalculateNormals();
    piece->Edit() = std::move(bent);
    piece->RecalculateBounds();
    // Has to come last: every vertex above is placed from the cursor, even after a yield.
    cursor.z += zSize;
}

void SplineMesh::Combine() {
    // Merged objects are children too, so a rebuild may have removed them already; hence the test.
    // They are dropped even when merging has since been turned off.
    for (const Ref<Engine::Transform>& combined : combinedMeshes)
        if (combined)
            Engine::Destroy(combined->Owner());
    combinedMeshes.clear();
    if (!BakeToOneMesh)
        return;
    const Ref<CombineChildrenExtended> combiner = Owner().GetOrAddComponent<CombineChildrenExtended>();
    combiner->destroyAfterOptimized = true;
    for (const Ref<Engine::Transform>& combined : combiner->Combine()) {
        combined->SetParent(Transform());
        combinedMeshes.push_back(combined);
    }
}

void SplineMesh::RemoveAllChildren() {
    // The loop ends only because each child leaves the list at once when destroyed.
    while (Transform().ChildCount() > 0)
        Engine::DestroyImmediate(Transform().Children().back());
}

glm::vec3 SplineMesh::pieceSize() const {
    return Templates.at(0)->sharedMesh->Bounds().size * scale;
}

} // namespace Vornhalt
