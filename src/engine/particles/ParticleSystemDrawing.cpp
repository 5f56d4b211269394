/*
 * Draws the particles as quads in one mesh that Submit rebuilds from the particle list. The
 * vertices are in world space already, so the mesh goes out under an identity matrix, with bounds
 * in world space too. SimulationToWorld covers both kinds of system by being the identity for one
 * that simulates in the world. WorldBounds keeps its measure in simulation space until Advance
 * clears it, and transforms it anew on each call.
 */
#include "engine/content/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/draw/View.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/texture/Texture.h"

namespace Engine {
namespace {

constexpr std::string_view defaultMaterial = "materials/particles#Glow";

/// A particle's rectangle in the world: its middle, and the ways from there to its right and upper edges.
struct Quad {
    glm::vec3 center;
    glm::vec3 right;
    glm::vec3 up;

    // Counterclockwise where right points right and up points up: at 90 degrees, right becomes the
    // old up, and up the old right reversed. Both are worked out before the assignment.
    void Turn(float degrees) {
        const float cosine = std::cos(degrees * radiansPerDegree);
        const float sine = std::sin(degrees * radiansPerDegree);
        *this = {center, right * cosine + up * sine, up * cosine - right * sine};
    }

    /// Points it along `tail` and lengthens it backwards by that, facing the eye. Seen end on, it stays
    /// round.
    void Stretch(glm::vec3 tail, glm::vec3 eye) {
        const glm::vec3 sight = Normalized(center - eye);
        const glm::vec3 across = Normalized(glm::cross(tail, sight));
        // When the tail is zero or lies along the sight, no direction is square to both, and the
        // quad stays as it was.
        if (across == glm::vec3(0))
            return;
        // A half size of 1 and a tail 4 long, seen from the side, give an up of 1 + 2 = 3 around a
        // center moved back by 2: the head still reaches 1 ahead, the end lies 5 behind.
        const float halfSize = glm::length(right);
        *this = {center - tail / 2.f, across * halfSize, glm::cross(sight, across) * halfSize + tail / 2.f};
    }

    void AddTo(MeshData& data, Color color) const {
        const int first = data.AddVertex(center - right - up, {0, 0}, color);
        data.AddVertex(center - right + up, {0, 1}, color);
        data.AddVertex(center + right + up, {1, 1}, color);
        data.AddVertex(center + right - up, {1, 0}, color);
        data.AddQuad(first, first + 1, first + 2, first + 3);
    }
};

} // namespace

glm::mat4 ParticleSystem::SimulationToWorld() const {
    return space == Space::Local ? Transform().LocalToWorld() : glm::mat4(1);
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty())
        return Bounds{Transform().Position()};
    if (!bounds)
        bounds = Measure();
    return bounds->Transformed(SimulationToWorld());
}

void ParticleSystem::Submit(const View& view, DrawList& list) {
    if (particles.empty())
        return;
    if (!mesh)
        mesh = CreateAsset<Mesh>(*this);
    if (!SharedMaterial())
        SetSharedMaterial(Assets::Load<Material>(defaultMaterial));

    const glm::mat4 toWorld = SimulationToWorld();
    // The vectors run from the middle to an edge, so a size of 2 at scale 1 makes them 1 long. For
    // a system in world space, Spawn has already scaled the size.
    const float halfScale = glm::length(glm::vec3(toWorld[0])) / 2;
    const glm::quat plane = facing == ParticleFacing::Emitter ? Transform().Rotation() : view.rotation;
    const glm::vec3 right = plane * Axis::right * halfScale;
    const glm::vec3 up = plane * Axis::up * halfScale;

    MeshData& data = mesh->Edit();
    data.Clear();
    for (const Particle& particle : particles) {
        const float width = SizeOf(particle);
        Quad quad{MultiplyPoint(toWorld, particle.position), right * width, up * width};
        if (facing == ParticleFacing::Velocity) {
            // A streak reaches no further back than the particle has come.
            const float seconds = std::min(stretch, particle.age);
            quad.Stretch(MultiplyVector(toWorld, VelocityOf(particle) * seconds), view.position);
        } else if (particle.degrees != 0) {
            quad.Turn(particle.degrees);
        }
        quad.AddTo(data, particle.color * colorOverLife.Evaluate(particle.Life()));
    }
    mesh->SetBounds(WorldBounds());
    SubmitMesh(*mesh, glm::mat4(1), view, list, texture.Get());
}

} // namespace Engine
