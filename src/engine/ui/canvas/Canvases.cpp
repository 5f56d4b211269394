/*
 * Keeps the list of canvases and runs them at set points of the frame. Arrange fits them and then
 * settles the layouts. PreparePicture does the same and then updates the tree and batches of each
 * shown canvas, which Submit hands to the views that should show them. Raycast and PointerCatchers
 * share one collecting pass over the trees, each with its own filter and its own sorting. The
 * spans they return look into storage that the next call of the same method overwrites.
 */
#include "engine/ui/canvas/Canvases.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/draw/DrawEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasBatches.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

Canvases::Canvases() {
    DrawEvents& events = DrawEvents::Current();
    events.onBeforePicture.Add(this, &Canvases::PreparePicture);
    events.onCameraView.Add(this, &Canvases::Submit);
    events.onOverlay.Add(this, &Canvases::Submit);
}

void Canvases::Add(Canvas& canvas) {
    // Canvases that are gone leave empty references, which are cleared out here; until then each
    // loop over the list skips them.
    std::erase(canvases, nullptr);
    canvases.emplace_back(canvas);
}

void Canvases::Arrange() {
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas)
            canvas->Fit();
    // Comes after fitting, because the layouts work with the sizes that the canvases have just
    // been given.
    Layout::Flush();
}

template <class Filter>
void Canvases::CollectCatchers(Filter filter) {
    found.clear();
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas || !canvas->IsShown())
            continue;
        const Ref<Camera> camera = canvas->ViewCamera();
        // Overlays rank before every camera, as they are drawn over them.
        const float depth = camera ? camera->depth : std::numeric_limits<float>::infinity();
        canvas->tree->Refresh(*canvas);
        for (const CanvasTree::Member& member : canvas->tree->Members()) {
            const CanvasTree::Context& context = canvas->tree->ContextOf(member);
            const UiComponent* component = member.component.Get();
            // The layer compares camera depth first, then sorting order, and then the canvas's
            // serial to settle ties. The index records the drawing order.
            if (context.isShown && component && component->IsEnabled() && component->CatchesPointer() &&
                filter(*canvas, *component, context))
                found.push_back({member.component,
                                 {depth, context.sortingOrder, canvas->Serial()},
                                 static_cast<int>(found.size())});
        }
    }
}

std::span<const Ref<SceneObject>> Canvases::Raycast(glm::vec2 position) {
    const auto isWithin = [position](const Rect& area, const RectTransform& space) {
        const std::optional<glm::vec2> point = Canvas::ScreenToLocal(space, position);
        return point && area.Contains(*point);
    };
    CollectCatchers([&](const Canvas& canvas, const UiComponent& component,
                        const CanvasTree::Context& context) {
        const RectTransform& rect = component.RectTransform();
        // The determinant of the x and y axes is 0 when the rectangle is scaled to nothing or seen
        // edge-on from the canvas. It then has no area to hit, and its transform could not be
        // inverted sensibly.
        const bool isFlat =
            context.toCanvas[0].x * context.toCanvas[1].y == context.toCanvas[0].y * context.toCanvas[1].x;
        // A world canvas that has no camera to be seen through cannot be hit. The clip is tested
        // in the root's rectangle because clips are kept in that space.
        return context.takesPointers && !isFlat && (canvas.IsOverlay() || canvas.ViewCamera()) &&
               isWithin(rect.LocalRect(), rect) &&
               (!context.clip || isWithin(*context.clip, canvas.RectTransform()));
    });
    // Front to back: within one layer, what is drawn later has the higher index and comes first.
    std::ranges::sort(found, std::greater(),
                      [](const Catcher& hit) { return std::pair(hit.layer, hit.index); });

    hits.clear();
    for (const Catcher& hit : found)
        if (hits.empty() || hits.back().Get() != &hit.component->Owner())
            hits.emplace_back(hit.component->Owner());
    return hits;
}

std::span<const Ref<UiComponent>> Canvases::PointerCatchers() {
    CollectCatchers([](const Canvas&, const UiComponent&, const CanvasTree::Context& context) {
        return context.alpha > 0;
    });
    // Layers still run front to back, but the negated index keeps the order of the hierarchy
    // within each.
    std::ranges::sort(found, std::greater(),
                      [](const Catcher& next) { return std::pair(next.layer, -next.index); });
    catchers.clear();
    for (const Catcher& catcher : found)
        catchers.push_back(catcher.component);
    return catchers;
}

void Canvases::PreparePicture() {
    Arrange();
    // When the glyph atlas starts afresh, the texts that were built before have to be built again.
    constexpr int mostRounds = 4;
    const GlyphAtlas& atlas = Global<GlyphAtlas>();
    int generation = -1;
    // The generation is noted before the round; if the atlas restarts while meshes are being
    // built, the two differ and all canvases are gone through again. The limit ends this when the
    // texts keep displacing each other.
    for (int round = 0; round < mostRounds && generation != atlas.Generation(); ++round) {
        generation = atlas.Generation();
        for (const Ref<Canvas>& canvas : canvases) {
            if (canvas && canvas->IsShown()) {
                canvas->tree->Refresh(*canvas);
                canvas->batches->Update(*canvas, *canvas->tree);
            }
        }
    }
}

void Canvases::Submit(const View& view, DrawList& list) {
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas || !canvas->IsShown())
            continue;
        // A canvas of another mode belongs to exactly one view. For an overlay both sides are
        // null, which matches the view without a camera.
        const bool isSeen = canvas->mode == CanvasMode::World
                                ? view.camera && view.layers.Contains(canvas->Owner().layer)
                                : view.camera == canvas->ViewCamera().Get();
        const Transform& place = canvas->Transform();
        if (isSeen)
            canvas->batches->Submit(place.LocalToWorld(),
                                    view.camera ? glm::distance(view.position, place.Position()) : 0, list);
    }
}

} // namespace Engine
