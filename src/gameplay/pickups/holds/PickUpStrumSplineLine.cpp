/*
 * Lays a flat strip of quads along the track from a hold's head to the distance at which the hold
 * ends. Each late update gathers the inputs of the strip's shape into a Layout, and MakeMesh runs
 * only when they differ from the last ones. CalculatePoint turns a distance along the track into a
 * point in this object's space, so the object must have its pose before the mesh is built.
 */
#include "gameplay/pickups/holds/PickUpStrumSplineLine.h"

#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "framework/time/GameTime.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "world/track/LevelPositionHelpers.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

/// In track units.
constexpr float segmentLength = 5;
/// From the track's centre line: a little above the ground on which the pickups lie.
constexpr float ribbonHeight = -2.9f;

} // namespace

ENGINE_REGISTER(PickUpStrumSplineLine);

void PickUpStrumSplineLine::Describe(Engine::Fields& fields) {
    fields("meshWidth", meshWidth);
    fields("parent", parent);
}

void PickUpStrumSplineLine::OnCreate() {
    mesh = Owner().GetOrAddComponent<Engine::MeshFilter>()->OwnMesh();
    // A copy has a mesh of its own, not yet laid out.
    laidOut = {};
}

void PickUpStrumSplineLine::OnLateUpdate() {
    const Ref<Tovrask::Player> player = parent->player;
    if (!player || !player->walker->levelManager || !GameTime::Instance().isRunning)
        return;
    const double now = player->musicHandler->PlaybackTime();
    const float speed = player->placePickups->SpeedAt(now);
    const float startZ = player->placePickups->TimeToZ(speed, now, parent->pos.time);
    const Level::LevelManager& track = *player->walker->levelManager;
    // With no track at the head, the object and its ribbon stay as they were.
    if (!track.GetCurrentPositionAndRotation(startZ))
        return;
    // This has to come before the layout, which stores the resulting matrix, and before
    // CalculatePoint, which inverts the pose.
    Transform().SetPositionAndRotation(parent->Transform().Position(), parent->Transform().Rotation());
    const Layout layout{startZ,
                        parent->pos.length * speed,
                        meshWidth,
                        {parent->pos.x, parent->pos.y},
                        parent->Roll(*player->walker),
                        &track,
                        track.Version(),
                        Transform().LocalToWorld()};
    // A newly created object cannot match, since its stored track is null and the one here is not.
    if (layout == laidOut)
        return;
    laidOut = layout;
    MakeMesh(layout.startZ, layout.length);
}

glm::vec3 PickUpStrumSplineLine::CalculatePoint(float zPos) const {
    const Walker& walker = *parent->player->walker;
    const auto pose = Level::LevelPositionHelpers::GetCurrentRotatedPositionAndRotation(
        *walker.levelManager, {parent->pos.x, parent->pos.y + ribbonHeight, zPos}, parent->Roll(walker));
    return pose ? Transform().InverseTransformPoint(pose->Position) : glm::vec3(0);
}

void PickUpStrumSplineLine::MakeMesh(float startZ, float length) {
    // A length of 20 gives four segments, and so five rows and ten vertices. A resolution of zero
    // leaves one row and no triangles.
    const int resolution = Engine::ToInt(length / segmentLength);
    // The offset lies along this object's own x axis and is the same for each row; only the middle
    // follows the track.
    const glm::vec3 toEdge{meshWidth / 2, 0, 0};
    Engine::MeshData& data = mesh->Edit();
    data.Clear();
    for (int row = 0; row <= resolution; ++row) {
        // Row 0 is taken apart because the resolution may be zero, and 0 / 0 would put NaN into
        // the vertices.
        const float along = row > 0 ? static_cast<float>(row) / resolution : 0;
        const glm::vec3 middle = CalculatePoint(startZ + along * length);
        // Each row adds its right vertex and then its left, and the indices rely on that order. In
        // row 1 `right` is 2, so v is 0 and the triangles are 0, 1, 2 and 2, 1, 3.
        const int right = data.AddVertex(middle + toEdge, {0, along}, Color::white);
        data.AddVertex(middle - toEdge, {1, along}, Color::white);
        // The segment from the row before: its right and left, then this row's.
        if (const int v = right - 2; row > 0)
            data.indices.insert(data.indices.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
}

} // namespace Vornhalt
