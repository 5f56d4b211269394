/*
 * Measures a camera's view and converts between world points and viewport points whose depth is
 * normalised. The camera does the projection with z as a distance, and `DepthMapping` turns that
 * distance into a depth or back.
 */
#include "framework/extensions/CameraExtensions.h"

#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Vornhalt::InCommon {
namespace {

/// Depth is `offset + scale * distance` for an orthographic camera, or else `offset + scale / distance`.
struct DepthMapping {
    // The clip planes must differ, since their difference is the divisor. With near 1 and far 3, a
    // perspective camera gets offset 2 and scale -3, so distance 1 gives 2 - 3 = -1 and distance 3
    // gives 2 - 1 = 1.
    explicit DepthMapping(const Engine::Camera& camera) : isLinear(camera.isOrthographic) {
        const float range = camera.farClip - camera.nearClip;
        offset = (isLinear ? -1 : 1) * (camera.farClip + camera.nearClip) / range;
        scale = (isLinear ? 2 : -2 * camera.farClip * camera.nearClip) / range;
    }

    float DepthAt(float distance) const { return offset + (isLinear ? scale * distance : scale / distance); }
    // Solves `DepthAt` for the distance. With the same perspective planes, depth 0 gives -3 / (0 -
    // 2) = 1.5, not the midpoint 2.
    float DistanceAt(float depth) const {
        return isLinear ? (depth - offset) / scale : scale / (depth - offset);
    }

    bool isLinear;
    float offset;
    float scale;
};

} // namespace

float CameraExtensions::FrustumHeightAtDistance(const Engine::Camera& camera, float distance) {
    // The distance plays no part here, as an orthographic view does not widen; the size is half
    // the height.
    if (camera.isOrthographic)
        return 2 * camera.orthographicSize;
    return 2 * distance * std::tan(camera.fieldOfView / 2 * Engine::radiansPerDegree);
}

float CameraExtensions::FrustumWidthAtDistance(const Engine::Camera& camera, float distance) {
    return FrustumHeightAtDistance(camera, distance) * camera.Aspect();
}

glm::vec3 CameraExtensions::WorldToNormalizedViewportPoint(const Engine::Camera& camera, glm::vec3 point) {
    const glm::vec3 seen = camera.WorldToViewportPoint(point);
    return {seen.x, seen.y, DepthMapping(camera).DepthAt(seen.z)};
}

glm::vec3 CameraExtensions::NormalizedViewportToWorldPoint(const Engine::Camera& camera, glm::vec3 point) {
    return camera.ViewportToWorldPoint({point.x, point.y, DepthMapping(camera).DistanceAt(point.z)});
}

void TransformExtensions::SetTransformRectToPlayerCamera(Engine::RectTransform& rect,
                                                         Ref<Engine::Camera> camera) {
    // Only the horizontal anchors change; the vertical ones are read back and kept.
    if (camera)
        rect.SetAnchors({camera->viewport.x, rect.AnchorMin().y},
                        {camera->viewport.Max().x, rect.AnchorMax().y});
}

} // namespace Vornhalt::InCommon
