#pragma once

#include "framework/validation/PVBehaviour.h"
#include "gameplay/chart/Difficulty.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Vornhalt {

/// Three pips, the first images of its tree: none is lit for Beginner, all for Hard.
class UIDifficultySymbol final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    Difficulty Current() const { return current; }
    void SetDifficulty(Difficulty difficulty);

private:
    void OnValidation(const OperationResultHandler& handler) override;

    Ref<Engine::Sprite> Off;
    Ref<Engine::Sprite> On;
    Color OnColor = Color::black;
    Color OffColor = Color::white;

    std::vector<Ref<Engine::Image>> images;
    Difficulty current = Difficulty::numDifficulties;
};

} // namespace Vornhalt
