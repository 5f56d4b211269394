#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"

namespace Engine {

/// Anchors and pivot in one word. The first nine pin a rectangle to a point of its parent, in the order of
/// `Alignment`; the others stretch it along an edge, through the middle, or over all of it.
enum class Dock {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    BottomEdge,
    Row,
    TopEdge,
    LeftEdge,
    Column,
    RightEdge,
    Fill
};

/// Gives an object a rectangle, tied by two anchors to its parent's; `<Rect>` in content. The pivot is the
/// object's origin, so the anchored position and the transform's local position are two views of one place:
/// writing either moves both.
class RectTransform final : public Component {
public:
    /// The object's rectangle. One that has none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;

    /// Fractions of the parent's rectangle, from its lower left corner.
    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    /// A fraction of its own rectangle.
    glm::vec2 Pivot() const { return pivot; }
    /// The pivot's distance from the matching point between the anchors; "position" in content.
    glm::vec2 AnchoredPosition() const;
    /// The same with the local z.
    glm::vec3 AnchoredPosition3D() const;
    /// How much larger it is than the space between its anchors; "size" in content.
    glm::vec2 SizeDelta() const { return sizeDelta; }

    // Each of these keeps the other values above.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 newPivot);
    void SetDock(Dock dock);
    void SetAnchoredPosition(glm::vec2 newPosition);
    void SetAnchoredPosition3D(glm::vec3 newPosition);
    void SetSizeDelta(glm::vec2 delta);

    /// Places its lower left corner from the lower left anchor, and its upper right corner from the upper
    /// right one.
    void SetOffsets(glm::vec2 min, glm::vec2 max);

    glm::vec2 Size() const { return size; }
    /// Along x (0) or y (1), whatever its anchors.
    void SetSize(int axis, float length);
    void SetSize(glm::vec2 newSize) { SetSizeDelta(sizeDelta + newSize - size); }
    /// In its own space.
    Rect LocalRect() const { return Rect::FromCorners(-pivot * size, (1.f - pivot) * size); }

    /// Unset when the parent object has no rectangle, which then counts as a point.
    Ref<RectTransform> Parent() const;

private:
    void OnLoaded() override;
    void OnCreate() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnAncestryChanged() override;
    void OnChildrenChanged() override;

    /// Takes over a position that was written through the transform.
    void AdoptLocalPosition();
    glm::vec2 AnchorPoint(const Rect& parentRect) const;
    Rect ParentRect() const;
    void Refresh();
    void Place();
    void NotifyResized();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0};
    glm::vec2 sizeDelta{0};

    /// What content writes in place of the fields above.
    struct {
        Dock dock = Dock::Center;
        glm::vec2 anchor{0.5f};
        Insets margins;
    } shorthand;

    glm::vec2 size{0};
    glm::vec2 placedPivot{0.5f};
    glm::vec2 placedAt{0}; ///< The local position that `position` stands for.
    Ref<Engine::Transform> placedUnder;
};

} // namespace Engine
