/*
 * Gathers debug lines, solids and labels in three meshes that one global system holds. The drawing
 * functions append to them, the handlers registered in the constructor submit them for camera
 * views and the overlay, and the system empties them in the input phase. A shape therefore has to
 * be added after that phase and before the views are drawn. Labels share one layout, which is
 * overwritten by the next label.
 */
#include "engine/ui/DebugDraw.h"

#include "engine/host/Application.h"
#include "engine/math/Rotation.h"
#include "engine/render/draw/DrawEvents.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/Shapes.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/System.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace Engine {
namespace {

// Turns a half circle, from the bottom pole to the top one, around the axis. Ring 4 of 8 is the
// equator: sin(pi / 2) = 1 and -cos(pi / 2) = 0.
MeshData UnitBall() {
    constexpr int rings = 8;
    std::array<glm::vec2, rings + 1> profile;
    for (int ring = 0; ring <= rings; ++ring)
        profile[ring] = {std::sin(pi * ring / rings), -std::cos(pi * ring / rings)};
    MeshData ball = Shapes::Lathe(profile, 2 * rings);
    // Makes room for one colour a vertex; Sphere overwrites them in its copy.
    ball.colors.resize(ball.VertexCount());
    return ball;
}

/// What has been asked for in this update.
class DebugShapes final : public System {
public:
    DebugShapes() {
        DrawEvents::Current().onCameraView.Add(this, [this](const View&, DrawList& list) {
            Submit(lines, list);
            Submit(solids, list);
        });
        DrawEvents::Current().onOverlay.Add(this,
                                            [this](const View&, DrawList& list) { SubmitLabels(list); });
    }

    // Makes the mesh on first use, so a kind of shape that was never asked for is not submitted.
    static MeshData& Edit(Ref<Mesh>& mesh) {
        if (!mesh)
            mesh = CreateAsset<Mesh>();
        return mesh->Edit();
    }

    Ref<Mesh> lines;
    Ref<Mesh> solids;
    Ref<Mesh> labels;
    TextLayout layout;
    float stackedHeight = 0;

private:
    void Run(Phase phase) override {
        if (phase != Phase::Input)
            return;
        // The meshes are kept and just emptied, ready for the next shapes.
        for (const Ref<Mesh>& mesh : {lines, solids, labels})
            if (mesh)
                mesh->Edit().Clear();
        stackedHeight = 0;
    }

    static void Submit(Ref<Mesh> mesh, DrawList& list) {
        if (mesh)
            list.Add({.mesh = mesh.Get(), .material = &Material::Default()});
    }

    void SubmitLabels(DrawList& list) const {
        if (!labels)
            return;
        GlyphAtlas& atlas = Global<GlyphAtlas>();
        // The highest sorting order puts labels over the rest of the overlay.
        list.AddInSequence(
            {.mesh = labels.Get(), .material = atlas.Material().Get(), .texture = atlas.Texture().Get()},
            {.sortingOrder = std::numeric_limits<int>::max()});
    }
};

} // namespace

ENGINE_SYSTEM(DebugShapes);

void DebugDraw::Label(const Rect& area, std::string_view text, const LabelStyle& style) {
    DebugShapes& shapes = Global<DebugShapes>();
    shapes.layout.Shape(text, Font::Default(), {});
    // The layout counts in ems: an area 320 pixels wide at font size 16 holds 20 of them.
    shapes.layout.BreakLines(area.width / style.fontSize, {});
    // Turns y around, since text is placed with y going up. On a screen 600 high, an area from 10
    // to 60 below the top becomes 540 to 590.
    const Rect upright{area.x, Screen::Height() - area.Max().y, area.width, area.height};
    AppendText(DebugShapes::Edit(shapes.labels), shapes.layout,
               {upright, ToFraction(style.alignment), style.fontSize, 1, style.color});
}

void DebugDraw::Label(std::string_view text, const LabelStyle& style) {
    DebugShapes& shapes = Global<DebugShapes>();
    // The area has no height, so with a top alignment the text hangs down from the stacked height.
    Label({0, shapes.stackedHeight, static_cast<float>(Screen::Width()), 0}, text, style);
    // Has to follow the call above, which leaves this label's lines in the shared layout. An empty
    // text still takes one line.
    shapes.stackedHeight += shapes.layout.Size().y * style.fontSize;
}

void DebugDraw::Line(glm::vec3 from, glm::vec3 to, Color color) {
    MeshData& mesh = DebugShapes::Edit(Global<DebugShapes>().lines);
    mesh.topology = Topology::Lines;
    for (const glm::vec3& end : {from, to})
        mesh.indices.push_back(mesh.AddVertex(end, glm::vec2(0), color));
}

void DebugDraw::WireSphere(glm::vec3 center, float radius, Color color) {
    constexpr int segments = 32;
    // One circle in each of the planes xy, yz and zx.
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int step) {
            glm::vec3 offset(0);
            offset[axis] = std::cos(2 * pi * step / segments);
            offset[(axis + 1) % 3] = std::sin(2 * pi * step / segments);
            return center + offset * radius;
        };
        // The last step ends at 32 / 32 of a turn, back at the start, which closes the circle.
        for (int step = 0; step < segments; ++step)
            Line(point(step), point(step + 1), color);
    }
}

void DebugDraw::Sphere(glm::vec3 center, float radius, Color color) {
    static const MeshData ball = UnitBall();
    MeshData& mesh = DebugShapes::Edit(Global<DebugShapes>().solids);
    mesh.Append(ball, ball.All(), ComposeMatrix(center, noRotation, glm::vec3(radius)));
    // The ball's vertices were appended last, so colouring the tail leaves earlier spheres as they
    // are.
    std::fill(mesh.colors.end() - ball.VertexCount(), mesh.colors.end(), color);
}

void DebugDraw::WireCube(glm::vec3 center, glm::vec3 size, Color color, const glm::mat4& space) {
    // Each bit picks the low or high side of one axis: 5 is binary 101, the corner at (0.5, -0.5,
    // 0.5) times the size.
    const auto corner = [&](int bits) {
        return MultiplyPoint(space, center + size * (glm::vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f));
    };
    for (int bits = 0; bits < 8; ++bits)
        for (const int axisBit : {1, 2, 4})
            if ((bits & axisBit) == 0)
                Line(corner(bits), corner(bits | axisBit), color);
}

} // namespace Engine
