#pragma once

#include "framework/Vocabulary.h"

#include <glm/glm.hpp>

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Vornhalt::InCommon {

namespace CameraExtensions {

/// How much of the world the camera sees that far in front of it.
float FrustumHeightAtDistance(const Engine::Camera& camera, float distance);
float FrustumWidthAtDistance(const Engine::Camera& camera, float distance);

/// A normalised viewport point has for its z the depth, from -1 on the near plane to 1 on the far one.
glm::vec3 WorldToNormalizedViewportPoint(const Engine::Camera& camera, glm::vec3 point);
glm::vec3 NormalizedViewportToWorldPoint(const Engine::Camera& camera, glm::vec3 point);

} // namespace CameraExtensions

namespace TransformExtensions {

/// Anchors the rectangle's sides to those of the camera's part of the screen. Nothing without a camera.
void SetTransformRectToPlayerCamera(Engine::RectTransform& rect, Ref<Engine::Camera> camera);

} // namespace TransformExtensions

} // namespace Vornhalt::InCommon
