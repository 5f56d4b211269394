#pragma once

#include "engine/render/renderers/Renderer.h"

namespace Engine {

class Sprite;

/// Draws a sprite in the x-y plane of its object.
class SpriteRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& list) override;

    Ref<Sprite> sprite;
};

} // namespace Engine
