/*
 * Deals the two colours of a randomly chosen pair out to the lines of both lists and hides each
 * line.
 */
#include "audio/visuals/DolphinColors.h"

#include "audio/visuals/DolphinLine.h"
#include "engine/content/Fields.h"
#include "engine/math/Random.h"

namespace Vornhalt {

ENGINE_REGISTER(DolphinColors);

void DolphinColors::Describe(Engine::Fields& fields) {
    fields("A", A);
    fields("B", B);
    fields("Colors", Colors);
}

void DolphinColors::ChangeColorsAndHide(std::span<const ColorPair> levelColors) {
    const std::span<const ColorPair> pairs = levelColors.empty() ? std::span(Colors) : levelColors;
    if (pairs.empty())
        return;
    Engine::Random& random = Engine::Random::Shared();
    const ColorPair& pair = pairs[random.Range(0, static_cast<int>(pairs.size()))];

    // A merged copy, so that the shuffle leaves A and B in their order.
    std::vector<Ref<DolphinLine>> lines = A;
    lines.insert(lines.end(), B.begin(), B.end());
    const int lineCount = std::ssize(lines);
    // The upper bound is exclusive: of 10 lines, 4 to 8 get the first colour and the others the
    // second.
    const int firstColorCount = random.Range(lineCount / 2 - 1, lineCount - 1);
    for (int i = 0; i < lineCount; ++i) {
        // Shuffles during the walk: the partner comes from i onwards, so no line is dealt with
        // twice.
        std::swap(lines[i], lines[random.Range(i, lineCount)]);
        lines[i]->ChangeColor(i < firstColorCount ? pair.A : pair.B);
        lines[i]->Hide();
    }
}

} // namespace Vornhalt
