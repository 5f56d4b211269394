/*
 * Draws a whole picture: due reflections, then cameras, then the overlay. A camera's view is
 * turned into a sorted DrawList, which goes to the device together with the view's shader values.
 * When a camera has filters in effect, its view goes into a temporary texture first and is passed
 * from filter to filter until the last one writes the real target. The draw list, the filter list
 * and the view values are members reused from one view to the next, so each step refills them
 * before it draws.
 */
#include "engine/render/draw/Pipeline.h"

#include "engine/core/Guarded.h"
#include "engine/host/Host.h"
#include "engine/render/camera/Skybox.h"
#include "engine/render/draw/DrawEvents.h"
#include "engine/render/draw/Enabled.h"
#include "engine/render/gl/Device.h"
#include "engine/render/lighting/ReflectionProbe.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/material/Material.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Cubemap.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

bool ClearsColor(const Camera& camera) {
    return camera.clearFlags == ClearFlags::Sky || camera.clearFlags == ClearFlags::Color;
}

/// Whether it wipes all of the screen before it draws.
bool ClearsTheScreen(const Camera& camera) {
    // The comparison is with the whole screen, so a camera that fills only half of it never counts
    // as wiping.
    return !camera.targetTexture && ClearsColor(camera) && camera.PixelRect() == RenderTarget().pixels;
}

const Material* SkyOf(const Camera& camera) {
    if (camera.clearFlags != ClearFlags::Sky)
        return nullptr;
    const Ref<Skybox> own = camera.Owner().GetComponent<Skybox>();
    // The camera's own sky counts only while it is enabled and has a material; otherwise the
    // settings' sky is used, which may be null.
    return (own && own->IsEnabled() && own->material ? own->material : RenderSettings::Current().sky).Get();
}

RenderTarget TargetOf(const Camera& camera, const RenderTarget& screen) {
    RenderTexture* texture = camera.targetTexture.Get();
    RenderTarget target = texture ? RenderTarget(*texture, &texture->Depth()) : screen;
    // Camera rectangles are in screen pixels, but the target may be larger. With a screen 1920
    // wide and a target of 3840 the factor is 2, so a rectangle from x 960 to 1920 lands on 1920
    // to 3840.
    const float magnification = texture ? 1 : screen.pixels.width / Screen::Width();
    const Rect pixels = camera.PixelRect();
    target.pixels = Rect::FromCorners(pixels.Min() * magnification, pixels.Max() * magnification);
    return target;
}

} // namespace

ENGINE_SYSTEM(Pipeline);

void Pipeline::Run(Phase phase) {
    if (phase == Phase::Draw) {
        Host::Current().StartDrawing();
        DrawScreen(RenderTarget());
    }
}

void Pipeline::DrawScreen(const RenderTarget& screen) {
    Device& device = Global<Device>();
    // Reset before the probes render, so that their draws count towards this picture. Whatever was
    // counted between two pictures is dropped here.
    device.counts = {};
    RenderTexture::AgeTemporaries();
    Guarded(nullptr, "preparing a picture", DrawEvents::Current().onBeforePicture);
    for (ReflectionProbe* probe : Enabled<ReflectionProbe>::All())
        Guarded(probe, "drawing", [&] { probe->RenderIfDue(); });

    ListCameras();
    // What a camera draws on the screen before one that wipes all of it is never seen, so it is not drawn.
    const auto wiping = std::ranges::find_if(cameras.rbegin(), cameras.rend(), [](const Ref<Camera>& camera) {
        return camera && ClearsTheScreen(*camera);
    });
    // Turns the reverse iterator into an index: with four cameras of which the third wipes last,
    // rend() - wiping is 3 and firstSeen is 2. If none wipes it is -1, so every camera passes the
    // test below, and the screen is cleared to black first.
    const std::ptrdiff_t firstSeen = cameras.rend() - wiping - 1;
    if (wiping == cameras.rend())
        device.Clear(screen, Color::black);
    for (std::ptrdiff_t i = 0; i < std::ssize(cameras); ++i)
        if (const Ref<Camera>& camera = cameras[i]; camera && (camera->targetTexture || i >= firstSeen))
            Guarded(camera.Get(), "drawing", [&] { DrawCamera(*camera, screen); });
    DrawOverlay(screen);
    lastCounts = device.counts;
}

void Pipeline::ListCameras() {
    // A copy, because the span from Enabled is valid only until a camera is enabled or disabled,
    // which a hook may do while the cameras are being drawn.
    cameras.assign(Enabled<Camera>::All().begin(), Enabled<Camera>::All().end());
    // Textures first, because the screen may show them.
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
        // False sorts before true, so cameras with a texture lead. Serial numbers settle equal
        // depths the same way in each picture.
        return std::tuple(!camera->targetTexture, camera->depth, camera->Serial());
    });
}

void Pipeline::DrawCamera(Camera& camera, const RenderTarget& screen) {
    // Runs before the target, the filters and the view are read, so that what the hook changes on
    // the camera still applies to this picture.
    Guarded(&camera, "a pre-render hook", camera.onPreRender);
    const RenderTarget target = TargetOf(camera, screen);
    if (target.pixels.width < 1 || target.pixels.height < 1)
        return;
    ListFilters(camera);
    if (filters.empty())
        DrawView(camera.CurrentView(), target);
    else
        DrawFiltered(camera, target);
}

void Pipeline::ListFilters(const Camera& camera) {
    filters.clear();
    // Filters run in the order of the components, and a volume's effects take the volume's place
    // in that order. Dropping those without effect matters: an empty list lets DrawCamera draw
    // straight into the target, without a temporary texture.
    for (const Ref<Component>& component : camera.Owner().Components()) {
        if (!component->IsEnabled())
            continue;
        if (const Ref<ImageEffect> effect = component.As<ImageEffect>())
            filters.push_back(effect.Get());
        else if (const Ref<PostProcessVolume> volume = component.As<PostProcessVolume>())
            for (const Ref<PostEffect>& listed : volume->Effects())
                if (listed && listed->isEnabled)
                    filters.push_back(listed.Get());
    }
    std::erase_if(filters, [](const PictureFilter* filter) { return !filter->HasEffect(); });
}

void Pipeline::DrawFiltered(const Camera& camera, const RenderTarget& target) {
    Device& device = Global<Device>();
    const bool isHdr =
        camera.allowHdr && Quality::Current().hasHdr && device.CanDrawInto(TextureFormat::RgbaHalf);
    const TemporaryTexture scene(target.pixels.Size(),
                                 isHdr ? TextureFormat::RgbaHalf : TextureFormat::Rgba8);
    const RenderTarget sceneTarget(*scene, &scene->Depth());
    // A camera that keeps the colour draws over what is already in the target, so that is copied
    // into the temporary texture first. Its depth is wiped because a temporary starts with unknown
    // contents.
    if (!ClearsColor(camera)) {
        device.Clear(sceneTarget, std::nullopt);
        device.Copy(target, sceneTarget);
    }
    DrawView(camera.CurrentView(), sceneTarget);
    device.HandOver();

    std::optional<TemporaryTexture> filtered;
    // With three filters the picture goes scene, first temporary, second temporary, target; with
    // one it goes straight from scene to target. The assignment at the end releases the input just
    // read, so at most two temporaries are held besides the scene. The depth handed on is the
    // scene's throughout.
    for (std::size_t i = 0; i < filters.size(); ++i) {
        std::optional<TemporaryTexture> next;
        if (i + 1 < filters.size())
            next.emplace(scene->Size(), scene->Format());
        filters[i]->Render({camera, filtered ? **filtered : *scene, scene->Depth(), next ? **next : target});
        filtered = std::move(next);
    }
}

void Pipeline::DrawCubemap(Camera& camera, const Cubemap& cubemap) {
    const TemporaryTexture depth(cubemap.Size(), TextureFormat::Depth);
    RenderTarget target(cubemap, &*depth);
    View view = camera.CurrentView();
    view.pixelRect = target.pixels;
    // The faces of a cubemap are stored top row first.
    const float near = camera.nearClip;
    // Half the width equals the near distance, which makes a field of view of 90 degrees, so six
    // faces close up around the camera. Bottom and top are swapped to store the top row first;
    // that also reverses the winding of triangles, hence the isFlipped passed to DrawView.
    view.projection = glm::frustumLH_NO(-near, near, near, -near, near, camera.farClip);
    for (; target.face < Cubemap::faceCount; ++target.face) {
        view.rotation = Cubemap::FaceRotation(target.face);
        // The faces share one depth texture, and DrawView clears nothing for a camera whose flags
        // say so. Without this, a face would be tested against the depth of the one before.
        Global<Device>().Clear(target, std::nullopt);
        DrawView(view, target, true);
    }
}

// Needs a view with a camera, so the overlay has a path of its own. Everything is submitted before
// the target is cleared, because the choice of clearing depends on the sky.
void Pipeline::DrawView(const View& view, const RenderTarget& target, bool isFlipped) {
    const Camera& camera = *view.camera;
    list.Clear();
    SubmitRenderers(view);
    Guarded(&camera, "submitting draws", [&] { DrawEvents::Current().onCameraView(view, list); });
    const Material* sky = SkyOf(camera);
    if (sky)
        list.Add({.mesh = &Cover(), .material = sky});

    Device& device = Global<Device>();
    // An opaque sky paints every pixel that the opaque things leave, so the colour needs no wiping first.
    const bool isPainted = sky && sky->State().blend == Blend::Opaque;
    if (camera.clearFlags != ClearFlags::Nothing)
        device.Clear(target, ClearsColor(camera) && !isPainted ? std::optional(camera.backgroundColor)
                                                               : std::nullopt);
    // Shaders get the rectangle really drawn into, while the device also gets view.pixelRect, the
    // one that items' clips are given in. The two differ when the picture is magnified or goes
    // through a temporary texture.
    viewValues.Update(view, target.pixels);
    device.Draw(target, list.Sort(), {&camera.values, &viewValues, view.pixelRect, isFlipped});
}

void Pipeline::SubmitRenderers(const View& view) {
    const Frustum frustum(view.WorldToClip());
    for (Renderer* renderer : Enabled<Renderer>::All())
        if (view.layers.Contains(renderer->Owner().layer))
            Guarded(renderer, "submitting draws", [&] {
                // The bounds are asked for inside the guard, so a failure there is treated like
                // one in Submit.
                if (frustum.MaySee(renderer->WorldBounds()))
                    renderer->Submit(view, list);
            });
}

void Pipeline::DrawOverlay(const RenderTarget& screen) {
    const Rect pixels = RenderTarget().pixels;
    // The projection is laid out in pixels of the real screen even when the target is larger, so a
    // magnified capture keeps the overlay's layout.
    const View view{.projection = glm::orthoLH_NO(0.f, pixels.width, 0.f, pixels.height,
                                                  -DrawEvents::overlayDepth, DrawEvents::overlayDepth),
                    .pixelRect = pixels};
    list.Clear();
    Guarded(nullptr, "submitting the overlay", [&] { DrawEvents::Current().onOverlay(view, list); });
    if (list.IsEmpty())
        return;

    const std::span<const DrawList::Entry* const> entries = list.Sort();
    // Against a wiped depth every test would pass: unless something writes depth, it is neither wiped nor
    // tested.
    const bool isDepthUsed =
        std::ranges::any_of(entries, [](const DrawList::Entry* entry) { return entry->state.depthWrite; });
    Device& device = Global<Device>();
    if (isDepthUsed)
        device.Clear(screen, std::nullopt);
    viewValues.Update(view, screen.pixels);
    device.Draw(screen, entries, {nullptr, &viewValues, pixels, false, !isDepthUsed});
}

void Pipeline::Blit(const Texture* source, const RenderTarget& destination, const Material& material,
                    int pass) {
    // Built by hand without a DrawList, so the range has to be filled in here. Only the blend is
    // taken from the material; culling and depth are off, so that neither can keep the triangle
    // from covering the destination.
    const DrawList::Entry entry{
        {.mesh = &Cover(),
         .range = Cover().Data().All(),
         .material = &material,
         .texture = source,
         .pass = pass},
        {.blend = material.State().blend, .cull = Cull::None, .depthTest = false, .depthWrite = false}};
    viewValues.UpdateForBlit(source, destination.pixels);
    Device& device = Global<Device>();
    device.Draw(destination, std::array{&entry}, {nullptr, &viewValues});
    // A pass into a texture is there to be read.
    if (destination.texture)
        device.HandOver();
}

const Mesh& Pipeline::Cover() {
    if (!cover) {
        cover = CreateAsset<Mesh>();
        MeshData& data = cover->Edit();
        // The corners become (-1, -1), (-1, 3) and (3, -1), which contain the whole square from -1
        // to 1. Within that square the uv runs from 0 to 1, and a single triangle leaves no
        // diagonal seam.
        for (const glm::vec2& uv : {glm::vec2(0, 0), glm::vec2(0, 2), glm::vec2(2, 0)})
            data.indices.push_back(data.AddVertex({uv * 2.f - 1.f, 0}, uv, Color::white));
    }
    return *cover;
}

} // namespace Engine
