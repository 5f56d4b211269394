#pragma once

#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace Engine {

class Canvas;
class DrawList;
class SceneObject;
class UiComponent;
struct View;

/// All canvases together; reached as `Global<Canvases>()`. The lists that it gives last until the next call.
class Canvases final : public Tracked {
public:
    Canvases();

    void Add(Canvas& canvas);
    /// Fits the canvases to the screen and redoes the layouts that are dirty.
    void Arrange();

    /// The objects that catch a pointer at a screen position, the frontmost first.
    std::span<const Ref<SceneObject>> Raycast(glm::vec2 position);
    /// The visible components that catch pointers: the frontmost canvas first, and within one in the order of
    /// the hierarchy.
    std::span<const Ref<UiComponent>> PointerCatchers();

private:
    /// Rises towards the viewer.
    struct Layer {
        float cameraDepth = 0;
        int sortingOrder = 0;
        std::uint64_t canvasSerial = 0;

        auto operator<=>(const Layer&) const = default;
    };

    struct Catcher {
        Ref<UiComponent> component;
        Layer layer;
        int index = 0;
    };

    template <class Filter>
    void CollectCatchers(Filter filter);
    void PreparePicture();
    void Submit(const View& view, DrawList& list);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Catcher> found;
    std::vector<Ref<SceneObject>> hits;
    std::vector<Ref<UiComponent>> catchers;
};

} // namespace Engine
