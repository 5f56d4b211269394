#pragma once

#include "engine/render/draw/RenderTarget.h"
#include "engine/render/texture/Picture.h"

namespace Engine {

class Camera;
class Cubemap;
class Material;

/// What a picture has taken.
struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
    /// Wipes of a picture or of a depth, each counting one.
    int clears = 0;
};

/// Drawing on demand. The calls that only draw do nothing on a host that has not been asked for a picture.
namespace Graphics {

/// Fills the destination by one pass of a material, which sees the source, if any, as "_MainTex".
void Blit(const Texture* source, const RenderTarget& destination, const Material& material, int pass = 0);
/// Copies a texture, stretched to fit.
void Blit(const Texture& source, const RenderTarget& destination);

/// Draws a camera's picture now, enabled or not, into its texture or else onto the screen.
void Render(Camera& camera);
/// Draws all that is around a camera, without its image effects.
void RenderToCubemap(Camera& camera, const Cubemap& cubemap);

/// Whether a texture of this format can be drawn into.
bool CanDrawInto(TextureFormat format);

// These start the host drawing, if it has not yet.

/// Draws the screen as it stands, at a multiple of its size.
Picture CaptureScreen(int magnification = 1);
/// The pixels of a texture of the format `Rgba8`, or those of the screen.
Picture Read(const RenderTarget& source);
/// Waits until all that has been asked for is drawn, as a measurement must.
void Finish();

/// Of the last picture of the screen.
DrawCounts LastCounts();

} // namespace Graphics

} // namespace Engine
