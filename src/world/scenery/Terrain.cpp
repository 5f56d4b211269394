/*
 * Turns a centre line and a style into ground heights and coloured, faceted meshes. The meshes and
 * the props that Landscape stands on the ground both take their heights from HeightAt, so a change
 * there moves both. BuildMeshes lays out one grid of corners for the whole line, then cuts it into
 * strips. Towards either end the seed loses its influence on the hills, which lets neighbours of
 * one style fit together.
 */
#include "world/scenery/Terrain.h"

#include "engine/content/Fields.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"

namespace Vornhalt::Level {
namespace {

constexpr float rowSpacing = 24;
constexpr int rowsPerStrip = 8;
constexpr int columnsPerSide = 15;
constexpr int columnCount = 2 * columnsPerSide + 1;
/// Over this distance from either end, the hills become the ones that all seams share.
constexpr float seamLength = 90;
/// The first row reaches this far under the land before it, which closes hairline cracks.
constexpr float seamOverlap = 0.2f;
constexpr float faceShadeSpread = 0.1f;

/// Columns lie closest beside the track.
float AsideOfColumn(float column) {
    // Column 15 lies on the centre line, column 16 about 12 units beside it and column 30 at 460,
    // some 49 beyond its neighbour. The column may be a fraction, as jittered ones are.
    const float share = (column - columnsPerSide) / columnsPerSide;
    return Terrain::halfWidth * share * (0.36f + 0.64f * std::abs(share));
}

} // namespace

void TerrainStyle::Describe(Engine::Fields& fields) {
    fields("profile", profile);
    fields("relief", relief);
    fields("hillSize", hillSize);
    fields("colors", colors);
    fields("colorHeights", colorHeights);
    fields("brightness", brightness);
    fields("poolHeight", poolHeight);
    fields("poolColor", poolColor);
}

// The length is the first gap times the number of gaps, so it holds only for evenly spaced poses,
// of which there must be two or more: 101 poses 8 apart give 800.
Terrain::Terrain(const TerrainStyle& style, std::span<const ImprovedSplineData> line, int seed)
    : style(style),
      line(line),
      length(glm::distance(line[0].Position, line[1].Position) * (line.size() - 1)),
      seedOffset(1370.f * (seed + 1)) {}

ImprovedSplineData Terrain::TrackAt(float along) const {
    const float place = along * (line.size() - 1);
    // Stopping at the last but one keeps index + 1 within the line. At the very end of 101 poses,
    // index 99 is blended fully into 100.
    const int index = std::clamp<int>(Engine::ToInt(place), 0, std::ssize(line) - 2);
    return {glm::mix(line[index].Position, line[index + 1].Position, place - index),
            glm::slerp(line[index].Rotation, line[index + 1].Rotation, place - index)};
}

// Rows turn evenly from the first heading to the last: following each bend, they would fold over.
glm::vec3 Terrain::RightAt(float along) const {
    return glm::slerp(line.front().Rotation, line.back().Rotation, along) * Engine::Axis::right;
}

glm::vec3 Terrain::Beside(float along, float aside) const {
    return TrackAt(along).Position + aside * RightAt(along);
}

float Terrain::Hills(glm::vec2 place) const {
    const glm::vec2 at = place / style.hillSize + 100.3f;
    return 2.6f * (Engine::PerlinNoise(at.x, at.y) - 0.5f) +
           1.2f * (Engine::PerlinNoise(2.7f * at.x, 2.7f * at.y) - 0.5f);
}

float Terrain::HeightAt(float along, float aside) const {
    const glm::vec3 forward = TrackAt(along).Rotation * Engine::Axis::forward;
    // Rows are not square to the track in a bend, so the distance aside is reduced to the one
    // across the track. At 60 degrees between them, 100 aside is about 87 away. Without this the
    // profile's flat middle would narrow in bends.
    const float away = std::abs(aside) * glm::length(glm::cross(forward, RightAt(along)));
    const float fromSeam = std::min(along, 1 - along) * length;
    // At the seam itself the hills depend on the distance aside alone, neither on the seed nor on
    // the length. Beyond the seam length they are wholly the terrain's own.
    const float hills = glm::mix(Hills({aside, 0}), Hills({aside + seedOffset, along * length}),
                                 glm::smoothstep(0.f, seamLength, fromSeam));
    return std::max(style.profile.Evaluate(away) + style.relief.Evaluate(away) * hills, style.poolHeight);
}

Engine::Color Terrain::FaceColor(float height) const {
    return style.colors.Evaluate(Engine::InverseLerp(style.colorHeights.x, style.colorHeights.y, height));
}

std::vector<Terrain::Corner> Terrain::LayOutCorners(Engine::Random& random) const {
    // Rounding stretches the spacing to fit whole rows: a length of 800 gives 33 gaps of about
    // 24.2, and so 34 rows.
    const int lastRow = Engine::RoundToInt(length / rowSpacing);
    std::vector<Corner> corners;
    for (int row = 0; row <= lastRow; ++row) {
        // The end rows stay unjittered so that their corners meet those of the next land.
        // Elsewhere 0.3 either way is less than half a step, so neighbours cannot change places.
        const float jitter = row == 0 || row == lastRow ? 0 : 0.3f;
        for (int column = 0; column < columnCount; ++column) {
            const float along = (row + random.Range(-jitter, jitter)) / lastRow;
            const float aside = AsideOfColumn(column + random.Range(-jitter, jitter));
            const float height = HeightAt(along, aside);
            const glm::vec3 overlap = row == 0 ? glm::vec3(0, -seamOverlap, -seamOverlap) : glm::vec3(0);
            corners.push_back({Beside(along, aside) + height * Engine::Axis::up + overlap, height});
        }
    }
    return corners;
}

Engine::MeshData Terrain::BuildStrip(std::span<const Corner> corners, Engine::Random& random) const {
    Engine::MeshData mesh;
    std::vector<int> poolIndices;
    const auto addFace = [&](std::array<int, 3> face) {
        const auto heightOf = [&](int corner) { return corners[face[corner]].height; };
        // Heights were already raised to the pool's, so a face is water only if all its corners
        // lie level with it. One higher corner makes it shore, drawn as ground.
        const bool isPool = std::max({heightOf(0), heightOf(1), heightOf(2)}) <= style.poolHeight;
        const float shade =
            (isPool ? 1 : style.brightness) * (1 + random.Range(-faceShadeSpread, faceShadeSpread));
        const Engine::Color color =
            isPool ? style.poolColor : FaceColor((heightOf(0) + heightOf(1) + heightOf(2)) / 3);
        // Each face gets three vertices of its own, which keeps its colour and normal from
        // blending into its neighbours'.
        for (const int corner : face)
            (isPool ? poolIndices : mesh.indices)
                .push_back(mesh.AddVertex(corners[corner].position, {},
                                          color * Engine::Color(shade, shade, shade, 1)));
    };
    for (int row = 0; row + 1 < std::ssize(corners) / columnCount; ++row) {
        for (int column = 0; column + 1 < columnCount; ++column) {
            const int near = row * columnCount + column;
            const int far = near + columnCount;
            // Diagonals alternate like a chessboard. Rows are counted within the strip, and the
            // pattern runs on across strips because rowsPerStrip is even.
            const bool leansRight = (row + column) % 2 == 0;
            addFace({near, far, leansRight ? far + 1 : near + 1});
            addFace({leansRight ? near : far, far + 1, near + 1});
        }
    }
    mesh.BeginSubMesh();
    // Pool faces were held back until here so that they follow all of the ground's as one run, for
    // the second material.
    mesh.indices.insert(mesh.indices.end(), poolIndices.begin(), poolIndices.end());
    mesh.RecalculateNormals();
    return mesh;
}

std::vector<Engine::MeshData> Terrain::BuildMeshes() const {
    Engine::Random random(Engine::ToInt(seedOffset));
    const std::vector<Corner> corners = LayOutCorners(random);
    std::vector<Engine::MeshData> strips;
    // Each strip takes nine rows but advances by eight, so neighbours share a border row and leave
    // no gap. The condition ends the loop when just that shared row is left, which would make no
    // faces.
    for (std::size_t first = 0; first + columnCount < corners.size(); first += rowsPerStrip * columnCount) {
        const std::size_t count =
            std::min<std::size_t>((rowsPerStrip + 1) * columnCount, corners.size() - first);
        strips.push_back(BuildStrip(std::span(corners).subspan(first, count), random));
    }
    return strips;
}

} // namespace Vornhalt::Level
