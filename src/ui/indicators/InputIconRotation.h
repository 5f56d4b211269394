#pragma once

#include "framework/validation/PVBehaviour.h"

#include <vector>

namespace Engine {
class ClipPlayer;
class Image;
class Sprite;
} // namespace Engine

namespace Vornhalt {

/// Shows the glyph for OK of each connected controller in turn. Its clip turns "Icon1" out and "Icon2" in.
class InputIconRotation final : public PVBehaviour {
public:
    /// Seconds by which each step of `indexOffset` holds it back.
    static constexpr float START_OFFSET = 0.25f;

    void Describe(Engine::Fields& fields) override;

    /// Moves on to the next glyph, and gives its index.
    int Next();
    /// Keeps the glyphs that it has while the menus are not loaded.
    void PopulateLoopingSprites();

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override;
    void OnDisable() override { routine.Stop(); }
    Routine Rotate();
    void HoldStill();

    /// Its place among several that stand side by side.
    int indexOffset = 0;
    /// Seconds between two turns.
    float LOOP_INTERVAL = 3;

    Ref<Engine::Image> iconOne;
    Ref<Engine::Image> iconTwo;
    Ref<Engine::ClipPlayer> animation;
    Engine::RoutineHandle routine;
    std::vector<Ref<Engine::Sprite>> loopingSprites;
    int spriteIndex = 0;
};

} // namespace Vornhalt
