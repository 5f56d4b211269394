#pragma once

#include "engine/host/Application.h"
#include "engine/math/Rect.h"
#include "engine/render/texture/Texture.h"

namespace Engine {

/// A rectangle of the screen or of a texture, to be drawn into.
struct RenderTarget {
    /// All of the screen.
    RenderTarget() : pixels(Rect::FromCorners(glm::vec2(0), Screen::Size())) {}
    /// All of a texture.
    RenderTarget(const Texture& texture, const Texture* depth = nullptr)
        : texture(&texture), depth(depth), pixels(Rect::FromCorners(glm::vec2(0), texture.Size())) {}

    /// Null for the screen, which has a depth of its own.
    const Texture* texture = nullptr;
    const Texture* depth = nullptr;
    /// Of a cubemap.
    int face = 0;
    Rect pixels;
};

} // namespace Engine
