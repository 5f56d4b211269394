/*
 * Places the number by player and rewrites it when the place changes. Number, ending, scale and
 * color all follow from the one place given to `SetPosition`.
 */
#include "gameplay/hud/widgets/HUDPositionFeedback.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace Vornhalt {

ENGINE_REGISTER(HUDPositionFeedback);

namespace {

using Corners = std::array<glm::vec2, 4>;
// By player index: player 0 gets {1, 1} and player 1 gets {0, 1}, the corners on their shared
// edge.
constexpr Corners cornersOfHalves{{{1, 1}, {0, 1}, {1, 1}, {0, 1}}};
constexpr Corners cornersOfQuarters{{{1, 0}, {0, 0}, {1, 1}, {0, 1}}};
constexpr glm::vec2 offsetMin{26, 0};
constexpr glm::vec2 offsetMax{-86, -12};

constexpr std::array<std::string_view, 4> endings{"ST", "ND", "RD", "TH"};
constexpr Color trailingColor{0.7f, 0.7f, 0.7f};

} // namespace

void HUDPositionFeedback::Describe(Engine::Fields& fields) {
    fields("scales", scales);
}

void HUDPositionFeedback::OnValidation(const OperationResultHandler& /*handler*/) {
    text = GetElement<Engine::Text>("*/Position");
    superScript = GetElement<Engine::Text>("*/Superscript");
}

void HUDPositionFeedback::SetPlayer(int i, int playerCount, Color /*color*/) {
    const Corners& corners = playerCount <= 2 ? cornersOfHalves : cornersOfQuarters;
    if (i >= 0 && i < std::ssize(corners)) {
        Engine::RectTransform& number = Engine::RectTransform::Of(text->Owner());
        // Anchor and pivot get the same corner, so the number's own corner lies on that of the
        // view and it grows inwards.
        number.SetAnchors(corners[i], corners[i]);
        number.SetPivot(corners[i]);
    }
    Engine::RectTransform::Of(Owner()).SetOffsets(offsetMin, offsetMax);
}

void HUDPositionFeedback::SetPosition(int pos) {
    // `lastPos` starts empty, so the first call passes even with a negative place and hides the
    // number.
    if (std::exchange(lastPos, pos) == pos)
        return;
    text->Owner().SetActive(pos >= 0);
    if (pos < 0)
        return;

    // Place 1 gives "2", "ND" and the trailing color; only place 0 is white.
    text->SetString(std::to_string(pos + 1));
    // The scales are authored and may be fewer than the places, in which case the number keeps its
    // scale.
    if (pos < std::ssize(scales))
        text->Transform().SetLocalScale(glm::vec3(scales[pos]));
    if (pos < std::ssize(endings)) {
        superScript->SetString(endings[pos]);
        text->color = superScript->color = pos == 0 ? Color::white : trailingColor;
    }
}

} // namespace Vornhalt
