#pragma once

#include "engine/render/material/RenderState.h"
#include "engine/render/mesh/MeshData.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Material;
class Mesh;
class ShaderValues;
class Texture;

/// Some triangles of a mesh, to be drawn with a material. What it points to is read when the list is drawn,
/// right after everything has been submitted for the view.
struct DrawItem {
    const Mesh* mesh = nullptr;
    /// All of the mesh when there is none.
    std::optional<IndexRange> range;
    const Material* material = nullptr;
    glm::mat4 transform{1};
    /// Multiplies the vertex colours. Items that differ only in this and their transform share a draw call.
    Color tint = Color::white;
    /// In place of the material's "_MainTex".
    const Texture* texture = nullptr;
    /// Values that go before the material's.
    const ShaderValues* values = nullptr;
    /// Nothing is drawn outside it. In the pixels that `View::pixelRect` is given in.
    std::optional<Rect> clip;
    /// Of the material's shader.
    int pass = 0;
};

/// Where an item stands among the transparent ones: by order, then by queue, then from far to near.
struct DrawOrder {
    int sortingOrder = 0;
    float distance = 0;
};

/// What is to be drawn for one view.
class DrawList {
public:
    struct Entry {
        DrawItem item;
        RenderState state;
        DrawOrder order;
        bool isMirrored = false;
        float batchDistance = 0; ///< Of the nearest opaque item that looks the same.

        /// Whether the two differ in nothing but transform and tint.
        bool BatchesWith(const Entry& other) const;
    };

    /// Adds an item to its material's queue.
    void Add(const DrawItem& item, DrawOrder order = {});
    /// Adds it to the transparent queue whatever its material. Items of one `order` are drawn as they were
    /// added, which is what a canvas needs.
    void AddInSequence(const DrawItem& item, DrawOrder order = {});

    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    /// The entries in the order of drawing, until the list is changed. Opaque ones that can share a draw
    /// call are adjacent.
    std::span<const Entry* const> Sort();

private:
    void AddEntry(const DrawItem& item, DrawOrder order, const RenderState& state);

    std::vector<Entry> entries;
    std::vector<Entry*> sorted;
};

} // namespace Engine
