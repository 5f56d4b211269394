/*
 * Builds a mesh from the shape elements in content. `ReadShapes` gives each child to a
 * `ShapeReader`, which finds the method for the element's name; that method registers its fields,
 * reads them and builds the plain shape, mostly through `Shapes`. The `Treatment`, filled by the
 * same reading, then paints, roughens and facets the shape and appends its copies to the whole. A
 * group does the same with readers for its own children, so treatments nest. An
 * `std::invalid_argument` on the way is reported through the element.
 */
#include "engine/render/mesh/MeshFiles.h"

#include "engine/content/Fields.h"
#include "engine/math/Gradient.h"
#include "engine/math/Noise.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/Shapes.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int mostSegments = 1024;

enum class AxisName { X, Y, Z };

int CheckedCount(int count, int least, std::string_view name) {
    // Both limits are allowed. The upper one holds for each count by itself, so a sphere may have
    // 1024 rings of 1024 segments.
    if (count < least || count > mostSegments)
        throw std::invalid_argument(fmt::format("\"{}\" must be from {} to {}", name, least, mostSegments));
    return count;
}

/// A number stands for an axis in content too, and may be none of the three.
int CheckedAxis(AxisName axis, std::string_view name) {
    const int index = static_cast<int>(axis);
    if (index < 0 || index > 2)
        throw std::invalid_argument(fmt::format("\"{}\" must be X, Y or Z", name));
    // Callers use this as an unchecked subscript into vectors and matrices.
    return index;
}

/// Points around a centre, from straight down, by way of the outside.
std::vector<glm::vec2> Arc(glm::vec2 center, float radius, float degrees, int steps) {
    std::vector<glm::vec2> points;
    // One point more than there are steps: 180 degrees in 2 steps at radius 0.5 around the origin
    // give (0, -0.5), (0.5, 0) and (0, 0.5). At 360 degrees the last point meets the first, which
    // `Shapes::Lathe` takes as a closed profile. The steps must not be 0.
    for (int i = 0; i <= steps; ++i) {
        const float angle = degrees * radiansPerDegree * i / steps;
        points.push_back(center + radius * glm::vec2(std::sin(angle), -std::cos(angle)));
    }
    return points;
}

/// What every kind of shape can have done to it, in the order of these fields.
struct Treatment {
    std::optional<Gradient> gradient;
    AxisName gradientAxis = AxisName::Y;
    Color color = Color::white;
    glm::vec3 roughness{0};
    float roughnessScale = 1;
    float seed = 0;
    bool flat = false;
    glm::vec3 scale{1};
    glm::quat rotation = noRotation;
    glm::vec3 position{0};
    int count = 1;
    glm::vec3 stepPosition{0};
    glm::quat stepRotation = noRotation;
    glm::vec3 stepScale{1};
    std::optional<AxisName> mirror;

    void Describe(Fields& fields) {
        fields("gradient", gradient);
        fields("gradientAxis", gradientAxis);
        fields("color", color);
        fields("roughness", roughness);
        fields("roughnessScale", roughnessScale);
        fields("seed", seed);
        fields("flat", flat);
        fields("scale", scale);
        fields("rotation", rotation);
        fields("position", position);
        fields("count", count);
        fields("stepPosition", stepPosition);
        fields("stepRotation", stepRotation);
        fields("stepScale", stepScale);
        fields("mirror", mirror);
    }

    void Paint(MeshData& shape) const {
        // Checked even when there is no gradient, so a wrong axis never goes unnoticed.
        const int axis = CheckedAxis(gradientAxis, "gradientAxis");
        // Measured before the shape is placed, so the gradient runs along the shape's own axis,
        // whatever its rotation.
        const Bounds bounds = shape.MeasureBounds();
        shape.colors.resize(shape.positions.size(), Color::white);
        for (int i = 0; i < shape.VertexCount(); ++i) {
            const float share = InverseLerp(bounds.Min()[axis], bounds.Max()[axis], shape.positions[i][axis]);
            // Multiplied, not replaced: the colors of a copied mesh or of a group's children show
            // through as a tint.
            shape.colors[i] = shape.colors[i] * color * (gradient ? gradient->Evaluate(share) : Color::white);
        }
    }

    /// By position alone, so that vertices which coincide stay together.
    void Roughen(MeshData& shape) const {
        for (glm::vec3& point : shape.positions) {
            // Both the noise position and its scale are settled before the loop below moves the
            // point; otherwise y and z would depend on the shift of x.
            const glm::vec3 at = point / roughnessScale;
            // The noise has two dimensions, so z is mixed into both. A larger `roughnessScale`
            // brings points closer together in the noise, which makes wider bumps.
            const glm::vec2 place(at.x + 0.61f * at.z + 17.3f * seed, at.y + 0.83f * at.z);
            for (int axis = 0; axis < 3; ++axis)
                point[axis] +=
                    roughness[axis] * (2 * PerlinNoise(place.x + 31.7f * axis + 0.37f, place.y + 0.41f) - 1);
        }
    }

    void Place(MeshData shape, MeshData& whole) const {
        // The shape came by value, so the changes stay out of its source. It is treated once,
        // before the loop, and all its copies share the same colors and bumps.
        Paint(shape);
        const bool isRough = roughness != glm::vec3(0);
        if (isRough)
            Roughen(shape);
        // Moved points no longer fit their old normals, so a rough shape is faceted even when
        // `flat` is not set. This has to follow `Roughen`.
        if (flat || isRough)
            shape.Facet();

        const glm::mat4 step = ComposeMatrix(stepPosition, stepRotation, stepScale);
        glm::mat4 pose = ComposeMatrix(position, rotation, scale);
        // The step is applied after the pose and adds up: with position x = 1, step x = 2 and
        // count 3, the copies stand at 1, 3 and 5. Step rotation and scale therefore work about
        // the origin of the whole, not about the copy.
        for (int left = CheckedCount(count, 1, "count"); left > 0; --left, pose = step * pose) {
            // All the indices go into the current sub-mesh of the whole, so a copied mesh loses
            // its own division.
            whole.Append(shape, shape.All(), pose);
            if (mirror) {
                glm::mat4 reflection(1);
                // Negates one column of the identity. Applied last, it mirrors the placed copy
                // across the plane through the origin of the whole, so a mirrored count of 3 adds
                // 6 pieces.
                reflection[CheckedAxis(*mirror, "mirror")] *= -1;
                whole.Append(shape, shape.All(), reflection * pose);
            }
        }
    }
};

/// One element of a mesh's shapes. Each kind lists its own fields and then builds itself from them.
class ShapeReader {
public:
    explicit ShapeReader(const Element& element) : element(element), fields(treatment) {}

    void AddTo(MeshData& whole) {
        using Kind = std::pair<std::string_view, MeshData (ShapeReader::*)()>;
        static constexpr Kind kinds[] = {
            {"Box", &ShapeReader::Box},           {"Quad", &ShapeReader::Quad},
            {"Sphere", &ShapeReader::Sphere},     {"Cylinder", &ShapeReader::Cylinder},
            {"Torus", &ShapeReader::Torus},       {"Ring", &ShapeReader::Ring},
            {"Lathe", &ShapeReader::Lathe},       {"Extrusion", &ShapeReader::Extrusion},
            {"Polygons", &ShapeReader::Polygons}, {"Copy", &ShapeReader::Copy},
            {"Group", &ShapeReader::Group}};
        const Kind* kind = std::ranges::find(kinds, element.name, &Kind::first);
        // `Fail` must not return, as the entry is used right below.
        if (kind == std::end(kinds))
            element.Fail(fmt::format("<{}> is not a kind of shape", element.name));
        try {
            // The shape is an argument, so it is built before `Place` begins. That matters:
            // building it is also what reads the treatment's fields.
            treatment.Place((this->*kind->second)(), whole);
        } catch (const std::invalid_argument& error) {
            element.Fail(error.what());
        }
    }

private:
    void ReadAll(const std::vector<Element>& values) {
        // Only fields registered by now can be filled, so each kind registers its own before it
        // reads.
        for (const Element& value : values)
            ContentReader().ReadField(fields, value, element.name);
    }

    void Read() {
        // A field may be written as an attribute or as a child element. Children come second.
        ReadAll(element.attributes);
        ReadAll(element.children);
    }

    /// For the shapes that are turned about the y axis.
    void ReadTurned() {
        // This reads as well, so a kind must register its own fields before the call.
        fields("segments", segments);
        fields("arc", arc);
        Read();
    }

    MeshData Turned(std::span<const glm::vec2> profile) const {
        return Shapes::Lathe(profile, CheckedCount(segments, 1, "segments"), arc);
    }

    MeshData Box() {
        // As in the other kinds, `fields` refers to this local until `Read` fills it. Nothing may
        // be read through it once the method has returned.
        glm::vec3 size(1);
        fields("size", size);
        Read();
        return Shapes::Box(size);
    }

    MeshData Quad() {
        glm::vec2 size(1);
        glm::ivec2 cells(1);
        fields("size", size);
        fields("columns", cells.x);
        fields("rows", cells.y);
        Read();
        return Shapes::Grid(size, {CheckedCount(cells.x, 1, "columns"), CheckedCount(cells.y, 1, "rows")});
    }

    MeshData Sphere() {
        float radius = 0.5f;
        int rings = 8;
        fields("radius", radius);
        fields("rings", rings);
        ReadTurned();
        // With a single ring the profile would run straight from pole to pole and enclose nothing,
        // hence at least 2.
        MeshData mesh = Turned(Arc({0, 0}, radius, 180, CheckedCount(rings, 2, "rings")));
        // Around the origin a point's direction is its normal. This is exact at the poles too,
        // where the profile has only one neighbour to go by.
        std::ranges::transform(mesh.positions, mesh.normals.begin(), Normalized<3>);
        return mesh;
    }

    MeshData Cylinder() {
        float radius = 0.5f;
        std::optional<float> topRadius;
        float height = 1;
        bool caps = true;
        fields("radius", radius);
        fields("topRadius", topRadius);
        fields("height", height);
        fields("caps", caps);
        ReadTurned();
        const glm::vec2 bottom(radius, -height / 2);
        const glm::vec2 top(topRadius.value_or(radius), height / 2);
        // Both rims appear twice, which gives wall and cap vertices of their own and so a hard
        // edge between them. Without caps only the third and fourth points remain, the wall from
        // bottom to top. A top radius of 0 makes a cone.
        const std::array<glm::vec2, 6> profile{{{0, bottom.y}, bottom, bottom, top, top, {0, top.y}}};
        return Turned(caps ? std::span<const glm::vec2>(profile) : std::span(profile).subspan(2, 2));
    }

    MeshData Torus() {
        float radius = 0.5f;
        float thickness = 0.2f;
        int sides = 8;
        fields("radius", radius);
        fields("thickness", thickness);
        fields("sides", sides);
        ReadTurned();
        // `thickness` is the tube's full width: with the defaults the tube has radius 0.1 and the
        // torus reaches out to 0.6.
        return Turned(Arc({radius, 0}, thickness / 2, 360, CheckedCount(sides, 3, "sides")));
    }

    MeshData Ring() {
        float radius = 0.5f;
        float innerRadius = 0;
        fields("radius", radius);
        fields("innerRadius", innerRadius);
        ReadTurned();
        // From the outside in, which makes the ring face up. An inner radius of 0 fills it to a
        // disc.
        return Turned(std::array{glm::vec2(radius, 0), glm::vec2(innerRadius, 0)});
    }

    MeshData Lathe() {
        std::vector<glm::vec2> profile;
        fields("profile", profile);
        ReadTurned();
        // `Shapes::Lathe` divides by the number of points less one.
        if (profile.size() < 2)
            element.Fail("A profile needs two points or more");
        return Turned(profile);
    }

    MeshData Extrusion() {
        std::vector<glm::vec2> outline;
        float depth = 1;
        glm::vec2 taper(1);
        fields("outline", outline);
        fields("depth", depth);
        fields("taper", taper);
        Read();
        if (outline.size() < 3)
            element.Fail("An outline needs three points or more");
        return Shapes::Extrusion(outline, depth, taper);
    }

    MeshData Polygons() {
        MeshData mesh;
        std::vector<std::string> faces;
        fields("points", mesh.positions);
        fields("faces", faces);
        Read();
        for (const std::string& face : faces) {
            std::vector<int> corners;
            for (const std::string_view word : SplitTrimmed(face))
                corners.push_back(ReadValue<int>(element.WithText(word)));
            if (corners.size() < 3)
                element.Fail("A face needs three corners or more");
            // A fan from the first corner: "0 1 2 3" gives 0 1 2 and 0 2 3. This fits convex
            // faces, whose corners run clockwise as seen from the front.
            for (std::size_t i = 2; i < corners.size(); ++i)
                mesh.indices.insert(mesh.indices.end(), {corners[0], corners[i - 1], corners[i]});
        }
        // Also finds corners that name no point: `Validate` throws and `AddTo` reports it.
        mesh.Facet();
        return mesh;
    }

    MeshData Copy() {
        Ref<Mesh> mesh;
        fields("mesh", mesh);
        Read();
        if (!mesh)
            element.Fail("A copy needs a mesh");
        // Returned by value, so the treatment does not touch the mesh asset.
        return mesh->Data();
    }

    MeshData Group() {
        // Only attributes, because the children here are shapes and not fields.
        ReadAll(element.attributes);
        MeshData mesh;
        // Collected in a mesh of its own, so that the group's treatment applies to its children
        // together.
        for (const Element& child : element.children)
            ShapeReader(child).AddTo(mesh);
        return mesh;
    }

    const Element& element;
    // Must stay above `fields`, which is built from it: members are initialized in the order of
    // their declaration.
    Treatment treatment;
    Fields fields;
    int segments = 16;
    float arc = 360;
};

} // namespace

MeshData ReadShapes(const Element& element) {
    if (!element.attributes.empty() || !Trim(element.text).empty())
        element.Fail(fmt::format("<{}> holds only shapes", element.name));
    MeshData mesh;
    for (const Element& child : element.children) {
        if (child.name == "NextMaterial")
            mesh.BeginSubMesh();
        else
            ShapeReader(child).AddTo(mesh);
    }
    return mesh;
}

} // namespace Engine
