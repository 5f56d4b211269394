/*
 * Builds ground and props as child objects along a centre line of 101 poses. The line comes either
 * from a chunk's spline, through BuildAll, or from a straight stretch of the z axis, through
 * OnStart; both hand it to Build. Having children is what marks a landscape as built, so whichever
 * comes first decides its shape, and a chunk's landscapes must go through BuildAll before they
 * start.
 */
#include "world/scenery/Landscape.h"

#include "engine/content/Fields.h"
#include "engine/math/Random.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/track/chunks/ChunkController.h"

namespace Vornhalt::Level {
namespace {

using Placement = Landscape::Placement;

constexpr int lineSteps = 100;
/// How far from the centre line a ship may get.
constexpr float shipReach = 30;
constexpr float dioramaStart = -150;
constexpr float dioramaEnd = 650;

struct Spot {
    glm::vec3 position;
    glm::quat rotation;
    float size;
};

Spot ChooseSpot(const Landscape::Props& props, int index, float side, const Terrain& land,
                Engine::Random& random) {
    const auto within = [&](glm::vec2 range) { return random.Range(range.x, range.y); };
    const bool isScattered = props.placement == Placement::Scattered;
    // The range is cut into as many equal slots as there are copies. Four copies over 0 to 1 stand
    // at 0.125, 0.375, 0.625 and 0.875; scattered ones fall anywhere within their own quarter.
    const float along =
        glm::mix(props.along.x, props.along.y, (index + (isScattered ? random.Value() : 0.5f)) / props.count);
    const float aside = side * within(props.aside);
    // Beside gives a point at the track's height, so the ground's height is added just for what
    // stands on it.
    const bool isGrounded = !props.floats && props.placement != Placement::Gate;
    const float height = within(props.height) + (isGrounded ? land.HeightAt(along, aside) : 0);
    // The half turn on the left makes both rows of an avenue show the track the same side of their
    // mesh.
    const float heading = isScattered
                              ? within({0, 360})
                              : Engine::ToEuler(land.TrackAt(along).Rotation).y + (side < 0 ? 180 : 0);
    const glm::vec2 lean(-props.lean, props.lean);
    // Braced lists are evaluated from left to right, which fixes the order of the random draws.
    // Reordering them would change the land that a seed gives.
    return {land.Beside(along, aside) + height * Engine::Axis::up,
            Engine::FromEuler({within(lean), heading, within(lean)}), within(props.size)};
}

bool IsInTheWay(const Spot& spot, const Engine::Bounds& bounds, std::span<const ImprovedSplineData> line) {
    return std::ranges::any_of(line, [&](const ImprovedSplineData& pose) {
        // The pose is brought into the mesh's own unscaled frame, where its box is aligned to the
        // axes and clamping finds the nearest point. The gap is then scaled back: 12 units at size
        // 2 are 24, which is within reach.
        const glm::vec3 point = glm::inverse(spot.rotation) * (pose.Position - spot.position) / spot.size;
        return glm::distance(point, glm::clamp(point, bounds.Min(), bounds.Max())) * spot.size < shipReach;
    });
}

} // namespace

ENGINE_REGISTER(Landscape);

void Landscape::Props::Describe(Engine::Fields& fields) {
    fields("mesh", mesh);
    fields("materials", materials);
    fields("placement", placement);
    fields("count", count);
    fields("along", along);
    fields("aside", aside);
    fields("height", height);
    fields("floats", floats);
    fields("size", size);
    fields("lean", lean);
    fields("tints", tints);
}

void Landscape::Describe(Engine::Fields& fields) {
    fields("seed", seed);
    fields("terrain", terrain);
    fields("materials", materials);
    fields("props", props);
    fields("landmarks", landmarks);
}

void Landscape::BuildAll(ChunkController& chunk) {
    for (const auto& landscape :
         chunk.Owner().GetComponentsInChildren<Landscape>(Engine::Inactive::Include)) {
        if (landscape->Transform().ChildCount() > 0)
            continue;
        const ImprovedSplineLengthData table = chunk.GetChunkLocalSplineLength();
        std::vector<ImprovedSplineData> line;
        // The loop stops short of the end, which is added on its own below, so that the last pose
        // does not depend on the table's rounding.
        for (int step = 0; step < lineSteps; ++step)
            line.push_back(SplineHelpers::GetSplinePositionAndRotationData(
                               table.TotalLength * step / lineSteps, table, chunk.Spline)
                               .value());
        line.push_back(chunk.GetSplineLocalPositionAndRotationAtNormalizedTime(1).value());
        // The land ends square to the handles, which is how chunks are joined.
        const glm::quat toChunk = glm::inverse(chunk.Transform().Rotation());
        // These two rotations do more than square off the ends: Terrain turns all its rows evenly
        // from the first to the last.
        line.front().Rotation = toChunk * chunk.GetChunkStartPoint().Rotation;
        line.back().Rotation = toChunk * chunk.GetChunkEndPoint().Rotation;
        landscape->Build(line);
    }
}

void Landscape::OnStart() {
    if (Transform().ChildCount() > 0)
        return;
    std::vector<ImprovedSplineData> line;
    for (int step = 0; step <= lineSteps; ++step)
        line.push_back({{0, 0, glm::mix(dioramaStart, dioramaEnd, float(step) / lineSteps)}});
    Build(line);
}

void Landscape::Build(std::span<const ImprovedSplineData> line) {
    const Terrain land(terrain, line, seed);
    for (Engine::MeshData& strip : land.BuildMeshes())
        AddPiece("Terrain", materials).GetComponent<Engine::MeshFilter>()->OwnMesh().Edit() =
            std::move(strip);

    // One sequence serves all props, so changing a kind or its count moves whatever is placed
    // after it. The landmarks come last and leave the props where they were.
    Engine::Random random(seed);
    const auto place = [&](const Props& kind, int index, float side) {
        const Spot spot = ChooseSpot(kind, index, side, land, random);
        // A copy in the way is dropped and not tried elsewhere, so the count of scattered props is
        // an upper limit.
        if (kind.placement == Placement::Scattered && IsInTheWay(spot, kind.mesh->Bounds(), line))
            return;
        Engine::SceneObject& piece = AddPiece(kind.mesh->Name(), kind.materials);
        piece.GetComponent<Engine::MeshFilter>()->sharedMesh = kind.mesh;
        if (!kind.tints.empty())
            piece.GetComponent<Engine::MeshRenderer>()->color =
                kind.tints[random.Range(0, int(kind.tints.size()))];
        piece.Transform().SetLocalPosition(spot.position);
        piece.Transform().SetLocalRotation(spot.rotation);
        piece.Transform().SetLocalScale(glm::vec3(spot.size));
    };
    for (const std::vector<Props>* list : {&props, &landmarks}) {
        for (const Props& kind : *list) {
            // Checked before the count is looked at, so even a kind with no copies needs a mesh.
            if (!kind.mesh)
                throw std::invalid_argument("The props of " + Name() + " need a mesh");
            for (int index = 0; index < kind.count; ++index) {
                // Scattered copies alternate, even ones on the right and odd ones on the left. An
                // avenue places a second copy per index, so a count of 3 gives 6 pieces.
                place(kind, index, kind.placement == Placement::Scattered && index % 2 == 1 ? -1 : 1);
                if (kind.placement == Placement::Avenue)
                    place(kind, index, -1);
            }
        }
    }
}

Engine::SceneObject& Landscape::AddPiece(std::string name,
                                         std::span<const Ref<Engine::Material>> pieceMaterials) {
    const Ref<Engine::SceneObject> piece = Engine::SceneObject::Create(std::move(name), Transform());
    piece->layer = Owner().layer;
    piece->AddComponent<Engine::MeshFilter>();
    piece->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(pieceMaterials);
    return *piece;
}

} // namespace Vornhalt::Level
