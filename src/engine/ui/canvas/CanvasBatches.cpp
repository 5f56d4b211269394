/*
 * Turns the members of a canvas tree into one mesh with a range of indices for each draw. Update
 * inspects every graphic and compares the resulting pieces with those of the last call; when they
 * are equal, the mesh and batches stay as they are. Otherwise the pieces are assigned to batches,
 * and the mesh is rebuilt batch by batch. Submit only reads the outcome, so it can run for several
 * views after one Update. All geometry is in the root canvas's space, and its world matrix is
 * applied when drawing.
 */
#include "engine/ui/canvas/CanvasBatches.h"

#include "engine/core/Guarded.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/texture/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/MeshClipping.h"

namespace Engine {
namespace {

// Half a step of an 8-bit channel; a lower alpha rounds to 0.
constexpr float faintestVisible = 0.5f / 255;

bool Overlap(const Rect& a, const Rect& b) {
    const Rect shared = Intersection(a, b);
    // Both must be above 0, so rectangles that merely touch along an edge do not count as
    // overlapping.
    return shared.width > 0 && shared.height > 0;
}

} // namespace

void CanvasBatches::Update(Canvas& canvas, const CanvasTree& tree) {
    // Must precede the clearing: it saves the last pieces for the comparison below and reuses the
    // other vector's storage.
    std::swap(pieces, previousPieces);
    pieces.clear();
    for (const CanvasTree::Member& member : tree.Members())
        if (member.graphic)
            Guarded(member.graphic.Get(), "building its mesh", [&] {
                if (const std::optional<Piece> piece =
                        Inspect(*member.graphic, tree.ContextOf(member), canvas))
                    pieces.push_back(*piece);
            });
    if (pieces == previousPieces)
        return;
    if (!mesh)
        mesh = CreateAsset<Mesh>(canvas);
    AssignBatches();
    Rebuild(mesh->Edit());
}

void CanvasBatches::Submit(const glm::mat4& canvasToWorld, float distance, DrawList& list) const {
    for (const auto& [look, range] : batches)
        if (look.material)
            list.AddInSequence({.mesh = mesh.Get(),
                                .range = range,
                                .material = look.material.Get(),
                                .transform = canvasToWorld,
                                .texture = look.texture.Get()},
                               {look.sortingOrder, distance});
}

std::optional<CanvasBatches::Piece>
CanvasBatches::Inspect(Graphic& graphic, const CanvasTree::Context& context, const Canvas& canvas) {
    Color tint = graphic.Tint();
    tint.a *= context.alpha;
    // Tested before the shape is asked for, so a graphic that is hidden or too faint causes no
    // work on its mesh.
    if (!context.isShown || !graphic.IsEnabled() || tint.a * graphic.color.a < faintestVisible)
        return std::nullopt;

    const Graphic::Shape& shape = graphic.CurrentShape(canvas.ScaleFactor());
    const Rect whole = BoundsOf(shape.bounds, context.toCanvas);
    const Rect bounds = context.clip ? Intersection(whole, *context.clip) : whole;
    if (shape.mesh.indices.empty() || (context.clip && !Overlap(whole, *context.clip)))
        return std::nullopt;
    const Look look{graphic.ShownMaterial(), graphic.ShownTexture(), context.sortingOrder};
    // The clip is kept only when it shortens the bounds. A mask that moves around a graphic
    // without cutting it thus leaves the piece equal, and the mesh is not rebuilt.
    return Piece{graphic, shape.version,    look,
                 tint,    context.toCanvas, bounds != whole ? context.clip : std::nullopt,
                 bounds};
}

/// Each piece joins the first batch of its look that is not drawn before something which the piece covers.
void CanvasBatches::AssignBatches() {
    batches.clear();
    batchOfPiece.clear();
    for (const Piece& piece : pieces) {
        int earliest = 0;
        // With looks A, B, A in drawing order, the third piece goes back into batch 0 if it is
        // clear of B. If it overlaps B, `earliest` becomes 1, no A is found from there on, and it
        // opens batch 2, which is drawn after B.
        for (std::size_t below = 0; below < batchOfPiece.size(); ++below)
            if (batchOfPiece[below] > earliest && Overlap(piece.bounds, pieces[below].bounds))
                earliest = batchOfPiece[below];
        const auto found =
            std::ranges::find(batches.begin() + earliest, batches.end(), piece.look, &Batch::look);
        // For a look that was not found this is the current number of batches, which is the index
        // of the one added next.
        batchOfPiece.push_back(found - batches.begin());
        if (found == batches.end())
            batches.push_back({piece.look});
    }
}

void CanvasBatches::Rebuild(MeshData& data) {
    data.Clear();
    for (int batch = 0; batch < std::ssize(batches); ++batch) {
        const int first = std::ssize(data.indices);
        // Walks the pieces in drawing order, so overlapping pieces within one batch still cover
        // each other correctly.
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (batchOfPiece[i] == batch)
                Append(pieces[i], data);
        // Counted after appending, because clipping can change how many indices a piece takes.
        batches[batch].range = {first, static_cast<int>(data.indices.size()) - first};
    }
}

void CanvasBatches::Append(const Piece& piece, MeshData& data) {
    const MeshData& source = piece.graphic->BuiltShape().mesh;
    const int firstVertex = data.VertexCount();
    const int firstIndex = std::ssize(data.indices);
    data.Append(source, source.All(), piece.toCanvas);
    // Starts at the piece's own first vertex; those before it already carry their tints.
    for (Color& color : std::span(data.colors).subspan(firstVertex))
        color = color * piece.tint;
    // The clip is in canvas space, so it can be applied only now that the vertices have been
    // transformed. `firstIndex` keeps it off the triangles of other pieces.
    if (piece.clip)
        ClipTriangles(data, firstIndex, *piece.clip);
}

} // namespace Engine
