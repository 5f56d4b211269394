#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/draw/ViewValues.h"
#include "engine/scene/System.h"

namespace Engine {

class PictureFilter;

/// Turns cameras and renderers into draws: culls, sorts, and runs each camera's image effects. Its drawing
/// calls need a host that is drawing; others use `Graphics`.
class Pipeline final : public System {
public:
    void Run(Phase phase) override;

    /// Draws the reflections that are due, the cameras by their depth, and the overlay. `screen` is the
    /// screen or stands in for it.
    void DrawScreen(const RenderTarget& screen);
    void DrawCamera(Camera& camera, const RenderTarget& screen);
    void DrawCubemap(Camera& camera, const Cubemap& cubemap);
    void Blit(const Texture* source, const RenderTarget& destination, const Material& material, int pass);

    DrawCounts LastCounts() const { return lastCounts; }

private:
    void ListCameras();
    void ListFilters(const Camera& camera);
    void DrawFiltered(const Camera& camera, const RenderTarget& target);
    void DrawView(const View& view, const RenderTarget& target, bool isFlipped = false);
    void SubmitRenderers(const View& view);
    void DrawOverlay(const RenderTarget& screen);
    /// One triangle over all of clip space.
    const Mesh& Cover();

    std::vector<Ref<Camera>> cameras;
    std::vector<PictureFilter*> filters;
    DrawList list;
    ViewValues viewValues;
    Ref<Mesh> cover;
    DrawCounts lastCounts;
};

} // namespace Engine
