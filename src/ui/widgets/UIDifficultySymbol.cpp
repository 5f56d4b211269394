/*
 * Lights a row of three images to show a difficulty, swapping both sprite and colour of each. The
 * last difficulty set is remembered, so one given before validation has found the images is drawn
 * as soon as they are there.
 */
#include "ui/widgets/UIDifficultySymbol.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Vornhalt {

ENGINE_REGISTER(UIDifficultySymbol);

void UIDifficultySymbol::Describe(Engine::Fields& fields) {
    fields("Off", Off);
    fields("On", On);
    fields("OnColor", OnColor);
    fields("OffColor", OffColor);
}

void UIDifficultySymbol::SetDifficulty(Difficulty difficulty) {
    using enum Difficulty;
    current = difficulty;
    // Medium gives true, true, false: two pips lit.
    const std::array isLit{difficulty != Beginner, difficulty == Medium || difficulty == Hard,
                           difficulty == Hard};
    // Stops at the shorter of the two lists: further images keep their look, and with no images
    // yet nothing is drawn.
    for (std::size_t pip = 0; pip < std::min(isLit.size(), images.size()); ++pip) {
        images[pip]->overrideSprite = isLit[pip] ? On : Off;
        images[pip]->color = isLit[pip] ? OnColor : OffColor;
    }
}

void UIDifficultySymbol::OnValidation(const OperationResultHandler&) {
    images = GetElements<Engine::Image>("*/");
    // `numDifficulties` stands for "none set yet" and leaves the images as authored.
    if (current != Difficulty::numDifficulties)
        SetDifficulty(current);
}

} // namespace Vornhalt
