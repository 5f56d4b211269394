#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/mesh/MeshData.h"
#include "world/track/ImprovedSplineData.h"

#include <span>

namespace Engine {
class Fields;
class Random;
} // namespace Engine

namespace Vornhalt::Level {

/// What the land on both sides of a track looks like. Heights count from the track's.
struct TerrainStyle {
    /// By the distance from the centre line: the height, and how far hills rise and sink from it.
    Engine::Curve profile;
    Engine::Curve relief;
    float hillSize = 90;
    /// From the lowest to the highest of `colorHeights`.
    Engine::Gradient colors;
    glm::vec2 colorHeights{-30, 100};
    /// Multiplies the colours, so that snow can be brighter than the zone's ground.
    float brightness = 1;
    /// Whatever lies lower is a level pool of this colour, in the second material.
    float poolHeight = -1000;
    Engine::Color poolColor = Engine::Color::white;

    void Describe(Engine::Fields& fields);
};

/// The land along one centre line. Whatever their seeds, two of one style meet without a gap.
class Terrain {
public:
    static constexpr float halfWidth = 460;

    /// The line is a list of evenly spaced poses. It and the style must outlive the terrain.
    Terrain(const TerrainStyle& style, std::span<const ImprovedSplineData> line, int seed);

    /// The track's pose, from 0 at its start to 1 at its end.
    ImprovedSplineData TrackAt(float along) const;
    /// The point that far to the right of the track, at the track's height.
    glm::vec3 Beside(float along, float aside) const;
    /// How far the ground is above that point.
    float HeightAt(float along, float aside) const;

    /// In strips across the track, so that those out of sight cost nothing.
    std::vector<Engine::MeshData> BuildMeshes() const;

private:
    struct Corner {
        glm::vec3 position;
        float height;
    };

    std::vector<Corner> LayOutCorners(Engine::Random& random) const;
    Engine::MeshData BuildStrip(std::span<const Corner> corners, Engine::Random& random) const;
    glm::vec3 RightAt(float along) const;
    float Hills(glm::vec2 place) const;
    Engine::Color FaceColor(float height) const;

    const TerrainStyle& style;
    std::span<const ImprovedSplineData> line;
    float length;
    float seedOffset;
};

} // namespace Vornhalt::Level
