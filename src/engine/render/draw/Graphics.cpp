/*
 * Passes drawing requests from the rest of the engine on to the pipeline or the device, after
 * seeing to the host's state. Calls that only draw go through GoOnDrawing and are dropped while
 * the host is not drawing. Calls that must give back pixels, or wait for them, go through
 * StartDrawing, which starts the host if need be.
 */
#include "engine/render/draw/Graphics.h"

#include "engine/host/Host.h"
#include "engine/render/draw/Pipeline.h"
#include "engine/render/gl/Device.h"
#include "engine/render/texture/RenderTexture.h"

namespace Engine::Graphics {
namespace {

/// Readies the host's screen, but only if it is drawing already.
bool GoOnDrawing() {
    Host& host = Host::Current();
    if (host.IsDrawing())
        host.StartDrawing();
    return host.IsDrawing();
}

Device& StartDrawing() {
    Host::Current().StartDrawing();
    return Global<Device>();
}

} // namespace

void Blit(const Texture* source, const RenderTarget& destination, const Material& material, int pass) {
    if (GoOnDrawing())
        Global<Pipeline>().Blit(source, destination, material, pass);
}

void Blit(const Texture& source, const RenderTarget& destination) {
    if (GoOnDrawing())
        Global<Device>().Copy(source, destination);
}

void Render(Camera& camera) {
    if (GoOnDrawing())
        Global<Pipeline>().DrawCamera(camera, RenderTarget());
}

void RenderToCubemap(Camera& camera, const Cubemap& cubemap) {
    if (GoOnDrawing())
        Global<Pipeline>().DrawCubemap(camera, cubemap);
}

bool CanDrawInto(TextureFormat format) {
    // With nothing being drawn there is no device to ask, so the answer is yes; it may differ once
    // the host draws.
    return !GoOnDrawing() || Global<Device>().CanDrawInto(format);
}

Picture CaptureScreen(int magnification) {
    Device& device = StartDrawing();
    if (magnification <= 1) {
        Global<Pipeline>().DrawScreen(RenderTarget());
        return device.Read(RenderTarget());
    }
    // The larger picture is drawn afresh into a texture, not stretched: DrawScreen scales the
    // cameras' rectangles to the target, so a factor of 2 gives four times the pixels.
    const TemporaryTexture large(Screen::Size() * std::min(magnification, Texture::largestSize));
    Global<Pipeline>().DrawScreen({*large, &large->Depth()});
    Picture picture = device.Read(*large);
    // The screen itself has no opacity.
    for (std::size_t i = Picture::bytesPerPixel - 1; i < picture.bytes.size(); i += Picture::bytesPerPixel)
        picture.bytes[i] = ChannelByte(1);
    return picture;
}

Picture Read(const RenderTarget& source) {
    // Checked before StartDrawing, so that a refused format does not start the host. The screen
    // has no texture and passes.
    if (source.texture && source.texture->Format() != TextureFormat::Rgba8)
        throw std::invalid_argument(source.texture->ToString() + " has a format that cannot be read");
    return StartDrawing().Read(source);
}

void Finish() {
    StartDrawing().Finish();
}

DrawCounts LastCounts() {
    return Global<Pipeline>().LastCounts();
}

} // namespace Engine::Graphics
