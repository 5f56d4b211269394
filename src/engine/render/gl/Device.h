#pragma once

#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuShader.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {

/// Carries out draws with OpenGL ES. It is made, as a global, only once the host is drawing.
class Device {
public:
    /// What the items of one list have in common.
    struct Surroundings {
        const ShaderValues* cameraValues = nullptr;
        const ShaderValues* viewValues = nullptr;
        /// The rectangle that the items' clips are measured against, which the target's stands for.
        Rect pixelRect;
        /// The projection turns the picture upside down.
        bool isFlipped = false;
        /// The items neither test nor write the depth, whatever their states say.
        bool ignoresDepth = false;
    };

    Device();
    Device(const Device&) = delete;
    ~Device();

    bool CanDrawInto(TextureFormat format) const;

    /// Clears the depth and, given a colour, the picture.
    void Clear(const RenderTarget& target, std::optional<Color> color);
    /// A failure is logged and costs only its own draw call.
    void Draw(const RenderTarget& target, std::span<const DrawList::Entry* const> entries,
              const Surroundings& surroundings);
    void Copy(const RenderTarget& from, const RenderTarget& to);
    Picture Read(const RenderTarget& source);
    /// On a renderer that draws in software, lets it start on what it has been given: a picture that is
    /// read next, or the first part of a long list.
    void HandOver();
    void Finish();

    DrawCounts counts;

private:
    struct PlainTexture {
        Color color;
        bool isCube;
        std::unique_ptr<GpuTexture> texture;
    };

    void Bind(unsigned role, const RenderTarget& target);
    void DrawBatch(const RenderTarget& target, const DrawList::Entry& entry, const Surroundings& surroundings,
                   int firstInstance, int instanceCount);
    /// Gives the mask of the textures that are there.
    unsigned BindTextures(const GpuShader& shader, const ValueSources& sources, const DrawItem& item,
                          const RenderTarget& target);
    const GpuTexture& Plain(Color color, bool isCube);
    /// A picture begins, or another target is drawn into: the next piece is a first one.
    void StartPieces(const RenderTarget& target);

    unsigned drawFramebuffer = 0;
    unsigned readFramebuffer = 0;
    unsigned instanceBuffer = 0;
    bool hasHalfTargets = false;
    /// The renderer draws on the CPU, sorting each piece of work into tiles before it fills any of them.
    bool isSoftware = false;
    /// What the pieces are drawn into: the serial number of its texture, 0 for the screen, and its face.
    std::pair<std::uint64_t, int> heldTarget;
    int trianglesHeld = 0;
    int pieceTriangles = 0;
    std::vector<InstanceValues> instances;
    std::vector<PlainTexture> plainTextures;
};

} // namespace Engine
