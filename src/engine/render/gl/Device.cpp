/*
 * Carries out lists of draws, clears, copies and reads on render targets with OpenGL ES. A draw
 * puts the tints and matrices of its whole list into one instance buffer, then cuts the list into
 * runs of entries that batch and issues one instanced call for each run. For a run, the textures
 * are bound first, because which of them could be bound decides the program; values, state, clip
 * and mesh follow. Both framebuffer objects are shared by all textures drawn into or read, so each
 * operation binds its target anew. On a software renderer the triangles are also counted, to flush
 * long pictures in pieces.
 */
#include "engine/render/gl/Device.h"

#include "engine/core/Guarded.h"
#include "engine/render/material/Material.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// A software renderer fills a picture only once it is handed over, and sorts each triangle into tiles
/// on the calling thread first. Handed over in pieces, the first of about this many triangles and each
/// next one twice as large, the filling threads start early while the rest is still being sorted; and
/// the renderer keeps few pieces in hand, each of which holds on to what it drew with. A graphics chip,
/// which may keep the whole picture in its tiles, is given the picture whole.
constexpr int firstPieceTriangles = 2000;

bool IsSoftwareRenderer() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe"},
                               [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

std::pair<std::uint64_t, int> SerialOf(const RenderTarget& target) {
    return {target.texture ? target.texture->Serial() : 0, target.face};
}

/// Left, bottom, right and top, in whole pixels.
glm::ivec4 Edges(const Rect& rect) {
    // A rectangle of negative size becomes an empty one, since OpenGL refuses a negative width or
    // height. The edges are rounded, not the size, so neighbours still meet: 0 to 10.4 and 10.4 to
    // 20 share the edge 10.
    const glm::vec2 max = glm::max(rect.Max(), rect.Min());
    return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(max.x), RoundToInt(max.y)};
}

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void SetScissor(const std::optional<Rect>& rect) {
    Switch(GL_SCISSOR_TEST, rect.has_value());
    if (rect) {
        const glm::ivec4 edges = Edges(*rect);
        glScissor(edges.x, edges.y, edges.z - edges.x, edges.w - edges.y);
    }
}

/// The part of `to` that stands for a part of `from`.
Rect Carry(const Rect& part, const Rect& from, const Rect& to) {
    // Turns a point into its share of `from` and takes the same share of `to`. With `from` 0 to
    // 100 and `to` 0 to 50, a part from 20 to 120 becomes 10 to 50: the clamp keeps a clip from
    // reaching outside the target.
    const auto carry = [&](glm::vec2 point) {
        return to.Min() + glm::clamp((point - from.Min()) / from.Size(), 0.f, 1.f) * to.Size();
    };
    return Rect::FromCorners(carry(part.Min()), carry(part.Max()));
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
    case Blend::Opaque:
        return;
    case Blend::Alpha:
        // Alpha has factors of its own so that coverage adds up in the target: 0.5 over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75, where weighting it by itself would give 0.5.
        return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Premultiplied:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive:
        // Zero and one for alpha leave the target's alpha as it was, here and in `Multiply`.
        return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::Multiply:
        return glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    }
}

void SetState(const RenderState& state, bool isMirrored) {
    SetBlend(state.blend);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    // OpenGL writes no depth while the depth test is off. An item that writes without testing
    // therefore turns the test on and passes it with `GL_ALWAYS`.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);
}

} // namespace

Device::Device() {
    glGenFramebuffers(1, &drawFramebuffer);
    glGenFramebuffers(1, &readFramebuffer);
    glGenBuffers(1, &instanceBuffer);
    // Rows of pixels are given without padding. By default OpenGL takes each row to start at a
    // multiple of four bytes, which would skew a one-byte format whose width is, say, 3.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    // A mesh without colours has this input disabled, and the shader then reads this constant, so
    // its vertices count as white.
    glVertexAttrib4f(static_cast<GLuint>(VertexInput::Color), 1, 1, 1, 1);

    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    for (const char* extension : {"GL_EXT_color_buffer_half_float", "GL_EXT_color_buffer_float"})
        hasHalfTargets |= extensions.find(extension) != extensions.npos;
    isSoftware = IsSoftwareRenderer();
}

Device::~Device() {
    glDeleteFramebuffers(1, &drawFramebuffer);
    glDeleteFramebuffers(1, &readFramebuffer);
    glDeleteBuffers(1, &instanceBuffer);
}

bool Device::CanDrawInto(TextureFormat format) const {
    return format != TextureFormat::RgbaHalf || hasHalfTargets;
}

void Device::Clear(const RenderTarget& target, std::optional<Color> color) {
    StartPieces(target);
    Bind(GL_DRAW_FRAMEBUFFER, target);
    // `glClear` ignores the viewport but obeys the scissor and the depth mask. The scissor keeps
    // the clear within the target's pixels, and the mask has to be on again because the last draw
    // may have left it off.
    SetScissor(target.pixels);
    glDepthMask(GL_TRUE);
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
    counts.clears += color ? 2 : 1;
}

void Device::Draw(const RenderTarget& target, std::span<const DrawList::Entry* const> entries,
                  const Surroundings& surroundings) {
    if (entries.empty())
        return;
    if (SerialOf(target) != heldTarget)
        StartPieces(target);
    Bind(GL_DRAW_FRAMEBUFFER, target);
    const glm::ivec4 edges = Edges(target.pixels);
    glViewport(edges.x, edges.y, edges.z - edges.x, edges.w - edges.y);

    // Instance n belongs to `entries[n]`, so a run's first index in the list is also its first
    // instance in the buffer.
    instances.clear();
    for (const DrawList::Entry* entry : entries)
        instances.push_back({entry->item.tint, entry->item.transform});
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(), GL_STREAM_DRAW);

    // `end` runs ahead to the first entry that does not batch with the run's first. For entries A
    // A B it draws 0 with a count of 2, then 2 with a count of 1.
    for (int first = 0, end = 1; first < std::ssize(entries); first = end++) {
        const DrawList::Entry& entry = *entries[first];
        while (end < std::ssize(entries) && entry.BatchesWith(*entries[end]))
            ++end;
        Guarded(entry.item.material, "drawing",
                [&] { DrawBatch(target, entry, surroundings, first, end - first); });
    }
}

void Device::DrawBatch(const RenderTarget& target, const DrawList::Entry& entry,
                       const Surroundings& surroundings, int firstInstance, int instanceCount) {
    const DrawItem& item = entry.item;
    // Earlier sources win: the item's own values, then the material's, the camera's, the global
    // ones and the view's.
    const ValueSources sources({item.values, item.material, surroundings.cameraValues, &GlobalShaderValues(),
                                surroundings.viewValues});
    GpuShader& shader = GpuShader::Of(*item.material->shader);
    GpuProgram* program = shader.Program(item.pass, BindTextures(shader, sources, item, target));
    // The program is null when an earlier attempt to compile it failed; that failure was thrown
    // then, so the batch is passed over quietly.
    if (!program)
        return;
    program->Use(sources);
    RenderState state = entry.state;
    if (surroundings.ignoresDepth)
        state.depthTest = state.depthWrite = false;
    // A mirrored transform and a flipped projection each reverse the winding of triangles, and
    // together they cancel out.
    SetState(state, entry.isMirrored != surroundings.isFlipped);
    SetScissor(item.clip ? std::optional(Carry(*item.clip, surroundings.pixelRect, target.pixels))
                         : std::nullopt);
    GpuMesh::Of(*item.mesh).Draw(*item.range, instanceBuffer, firstInstance, instanceCount);
    const int triangles = item.range->count / 3 * instanceCount;
    ++counts.drawCalls;
    counts.triangles += triangles;
    if (!isSoftware)
        return;
    // A batch is never split, so one of 5000 triangles goes into a single piece. `HandOver` sets
    // the count back to zero, so the 4000 of the second piece come on top of the first 2000.
    trianglesHeld += triangles;
    if (trianglesHeld >= pieceTriangles) {
        HandOver();
        pieceTriangles *= 2;
    }
}

void Device::StartPieces(const RenderTarget& target) {
    heldTarget = SerialOf(target);
    trianglesHeld = 0;
    pieceTriangles = firstPieceTriangles;
}

void Device::HandOver() {
    if (!isSoftware)
        return;
    // `glFlush` starts the work without waiting for it, unlike the `glFinish` in `Finish`. The
    // size of the next piece is left to the caller.
    glFlush();
    trianglesHeld = 0;
}

unsigned Device::BindTextures(const GpuShader& shader, const ValueSources& sources, const DrawItem& item,
                              const RenderTarget& target) {
    // Bit n, texture unit n and the shader's nth texture belong together; `GpuProgram` numbers its
    // samplers in the same order.
    unsigned mask = 0;
    for (unsigned unit = 0; unit < shader.Textures().size(); ++unit) {
        const Shader::Property& property = *shader.Textures()[unit];
        const bool isCube = property.type.ends_with("Cube");
        const Texture* texture = item.texture && property.id == mainTextureId
                                     ? item.texture
                                     : sources.Find(property).texture.Get();
        // The unit is chosen before the texture is fetched, because `GpuTexture::Of` and `Plain`
        // may upload, which binds to the active unit.
        glActiveTexture(GL_TEXTURE0 + unit);
        // Nothing can be read while it is being drawn into, as when a reflection sees a shiny surface.
        if (texture && texture->IsCube() == isCube && texture != target.texture) {
            GpuTexture::Of(*texture).BindAs(*texture);
            mask |= 1u << unit;
        } else {
            // The sampler still gets a texture of its own kind, in the fallback colour, while the
            // bit stays clear and so picks the program made without this texture.
            Plain(Color::FromVector(property.fallback.vector), isCube).Bind();
        }
    }
    return mask;
}

const GpuTexture& Device::Plain(Color color, bool isCube) {
    for (const PlainTexture& plain : plainTextures)
        if (plain.color == color && plain.isCube == isCube)
            return *plain.texture;
    // Each texture is held by pointer, so references given out earlier stay valid when the vector
    // grows.
    plainTextures.push_back({color, isCube, std::make_unique<GpuTexture>(color, isCube)});
    return *plainTextures.back().texture;
}

void Device::Copy(const RenderTarget& from, const RenderTarget& to) {
    Bind(GL_READ_FRAMEBUFFER, from);
    Bind(GL_DRAW_FRAMEBUFFER, to);
    // A blit obeys the scissor too, and one left from the last draw would cut the copy.
    SetScissor(std::nullopt);
    const glm::ivec4 read = Edges(from.pixels);
    const glm::ivec4 drawn = Edges(to.pixels);
    glBlitFramebuffer(read.x, read.y, read.z, read.w, drawn.x, drawn.y, drawn.z, drawn.w, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

Picture Device::Read(const RenderTarget& source) {
    Bind(GL_READ_FRAMEBUFFER, source);
    const glm::ivec4 edges = Edges(source.pixels);
    Picture picture{{edges.z - edges.x, edges.w - edges.y}};
    // The bytes need their full size before the read, which writes straight into them. Rows of
    // four-byte pixels need no padding under the default packing.
    picture.bytes.resize(picture.size.x * picture.size.y * Picture::bytesPerPixel);
    glReadPixels(edges.x, edges.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.bytes.data());
    return picture;
}

void Device::Finish() {
    glFinish();
}

void Device::Bind(unsigned role, const RenderTarget& target) {
    if (!target.texture)
        return glBindFramebuffer(role, 0);
    // Drawing and reading have separate framebuffers so that `Copy` can have both bound at once.
    glBindFramebuffer(role, role == GL_DRAW_FRAMEBUFFER ? drawFramebuffer : readFramebuffer);
    GpuTexture::Of(*target.texture).Attach(role, GL_COLOR_ATTACHMENT0, target.face);
    if (target.depth)
        GpuTexture::Of(*target.depth).Attach(role, GL_DEPTH_ATTACHMENT, 0);
    else
        glFramebufferTexture2D(role, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    if (glCheckFramebufferStatus(role) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The device cannot draw into " + target.texture->ToString());
}

} // namespace Engine
