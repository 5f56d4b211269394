#pragma once

#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "world/scenery/Terrain.h"

namespace Vornhalt::Level {

class ChunkController;

/// Lays out terrain and props along a chunk's centre line, as its own children; the same seed gives the same
/// land. Outside a chunk, as in a diorama, it does so along its z axis when it starts.
class Landscape final : public Engine::Component {
public:
    enum class Placement {
        Scattered, ///< At random on both sides, turned at random; never within reach of the ship.
        Avenue,    ///< In evenly spaced pairs that face the track with their left sides.
        Single,    ///< Evenly spaced, on the side that `aside` says.
        Gate       ///< Evenly spaced, around the track.
    };

    /// Copies of one mesh. Each pair of numbers is a range.
    struct Props {
        Ref<Engine::Mesh> mesh;
        std::vector<Ref<Engine::Material>> materials;
        Placement placement = Placement::Scattered;
        int count = 1;
        glm::vec2 along{0, 1};
        glm::vec2 aside{0};
        /// Above the ground or, for what floats and for gates, above the track.
        glm::vec2 height{0};
        bool floats = false;
        glm::vec2 size{1};
        /// The most that it tilts, in degrees.
        float lean = 0;
        /// Each copy is tinted by a colour from these.
        std::vector<Color> tints;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    /// Builds those of a chunk's landscapes that are not built yet.
    static void BuildAll(ChunkController& chunk);

private:
    void OnStart() override;
    void Build(std::span<const ImprovedSplineData> line);
    Engine::SceneObject& AddPiece(std::string name, std::span<const Ref<Engine::Material>> pieceMaterials);

    int seed = 0;
    TerrainStyle terrain;
    /// The ground's and the pools'.
    std::vector<Ref<Engine::Material>> materials;
    /// Two lists, so that a chunk can add its landmarks to the props of its world.
    std::vector<Props> props;
    std::vector<Props> landmarks;
};

} // namespace Vornhalt::Level
