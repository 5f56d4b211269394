#pragma once

#include "engine/render/mesh/MeshData.h"
#include "engine/ui/canvas/CanvasTree.h"

namespace Engine {

class DrawList;
class Material;
class Mesh;
class Texture;

/// All that a root canvas shows as one mesh, in as few draws as keep the picture the same. It is rebuilt only
/// when something in it has changed.
class CanvasBatches {
public:
    void Update(Canvas& canvas, const CanvasTree& tree);
    void Submit(const glm::mat4& canvasToWorld, float distance, DrawList& list) const;

private:
    /// What graphics must have in common to share a draw.
    struct Look {
        Ref<Material> material;
        Ref<Texture> texture;
        int sortingOrder = 0;

        bool operator==(const Look&) const = default;
    };

    /// A graphic as it is to be seen.
    struct Piece {
        Ref<Graphic> graphic;
        std::uint32_t meshVersion = 0;
        Look look;
        Color tint;
        glm::mat4 toCanvas{1};
        std::optional<Rect> clip; ///< Only when it cuts something off.
        Rect bounds;

        bool operator==(const Piece&) const = default;
    };

    struct Batch {
        Look look;
        IndexRange range;
    };

    static std::optional<Piece> Inspect(Graphic& graphic, const CanvasTree::Context& context,
                                        const Canvas& canvas);
    void AssignBatches();
    void Rebuild(MeshData& data);
    static void Append(const Piece& piece, MeshData& data);

    Ref<Mesh> mesh;
    std::vector<Piece> pieces;
    std::vector<Piece> previousPieces;
    std::vector<int> batchOfPiece;
    std::vector<Batch> batches;
};

} // namespace Engine
