#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class Transform;
class UiComponent;

/// The upright rectangle around a transformed one, seen along z.
Rect BoundsOf(const Rect& rect, const glm::mat4& transform);
/// Of no size when the two do not meet.
Rect Intersection(const Rect& a, const Rect& b);

/// The active objects of a root canvas as a flat list, each with what it inherits from those above it.
class CanvasTree {
public:
    /// How an object is shown. Poses and clips are in the root's own space, so moving the root changes none.
    struct Context {
        glm::mat4 toCanvas{1};
        std::optional<Rect> clip;
        float alpha = 1;
        int sortingOrder = 0;
        bool isShown = true;
        bool takesPointers = true;

        bool operator==(const Context&) const = default;
    };

    struct Member {
        Ref<UiComponent> component;
        Ref<Graphic> graphic; ///< The same component, if it is one.
        int node = 0;
    };

    /// To be called when UI objects come, go or change places.
    static void MarkAllStale();

    /// Brings the contexts up to date. The hierarchy is walked only when it is stale.
    void Refresh(const Canvas& root);

    /// In the order of drawing.
    std::span<const Member> Members() const { return members; }
    const Context& ContextOf(const Member& member) const { return nodes[member.node].context; }

private:
    struct Node {
        Ref<Transform> transform;
        int parent = -1;
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<RectMask> mask;
        std::optional<std::uint32_t> poseVersion;
        Context context;
    };

    void Collect(Transform& transform, int parent);
    void Resolve(Node& node) const;

    std::vector<Node> nodes;
    std::vector<Member> members;
    std::optional<std::uint64_t> collectedVersion;
};

} // namespace Engine
