#pragma once

#include "engine/core/Event.h"
#include "engine/math/Ray.h"
#include "engine/render/draw/View.h"
#include "engine/render/material/ShaderValues.h"
#include "engine/scene/Component.h"

namespace Engine {

class RenderTexture;

/// What a camera starts its picture from.
enum class ClearFlags { Sky, Color, DepthOnly, Nothing };

/// Looks along its object's z axis and draws what it sees into its part of the screen, or into a texture.
///
/// A viewport point has x and y in 0..1 of that part, a screen point has them in pixels of the whole; in
/// both, z is the distance in front of the camera.
class Camera final : public Component {
public:
    /// The first enabled camera on an object tagged "MainCamera".
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    /// Its part of the screen, or of its texture, in whole pixels.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    glm::mat4 ProjectionMatrix() const;
    View CurrentView() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 point) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 point) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 point) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 point) const;
    glm::vec2 ScreenToViewportPoint(glm::vec2 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(glm::vec2 point) const;
    Ray ScreenPointToRay(glm::vec2 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

    /// Vertical, in degrees. The projection keeps below 180 whatever this holds.
    float fieldOfView = 60;
    bool isOrthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;

    /// A camera of greater depth draws later.
    float depth = 0;
    ClearFlags clearFlags = ClearFlags::Sky;
    /// Also stands in for a missing sky.
    Color backgroundColor = Color::black;
    LayerMask cullingMask = LayerMask::Everything();
    /// Its part of the screen, in 0..1.
    Rect viewport{0, 0, 1, 1};
    Ref<RenderTexture> targetTexture;
    /// Hands image effects colours above 1, at the quality levels that have them.
    bool allowHdr = false;

    /// For all that this camera draws, such as its fog. They go before the global ones and after a
    /// material's.
    ShaderValues values;
    /// Raised before each of its pictures: the place for work that only a picture needs.
    Event<> onPreRender;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height that it sees at a distance.
    glm::vec2 HalfSizeAt(float distance) const;
};

} // namespace Engine
