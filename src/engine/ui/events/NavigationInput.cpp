/*
 * Reduces the configured actions to at most one direction, or to a yes or no, by asking the
 * players of the current input mapping. The queries all go through `AnyPlayer`, whose member
 * pointer selects the flag to read: repeating for moves, down for submit and cancel. Nothing is
 * kept between calls.
 */
#include "engine/ui/events/NavigationInput.h"

#include "engine/content/Fields.h"
#include "engine/input/InputMapping.h"

namespace Engine {

void NavigationInput::Describe(Fields& fields) {
    fields("horizontalAction", horizontalAction);
    fields("verticalAction", verticalAction);
    fields("submitAction", submitAction);
    fields("cancelAction", cancelAction);
    fields("useSystemPlayer", useSystemPlayer);
    fields("useAllGamePlayers", useAllGamePlayers);
    fields("playerIds", playerIds);
}

std::optional<MoveDirection> NavigationInput::Move() const {
    // The order is the priority: with up and right both held, the answer is `Up`, as vertical rows
    // come first.
    const struct {
        int action;
        Pole pole;
        MoveDirection direction;
    } moves[] = {{verticalAction, Pole::Positive, MoveDirection::Up},
                 {verticalAction, Pole::Negative, MoveDirection::Down},
                 {horizontalAction, Pole::Positive, MoveDirection::Right},
                 {horizontalAction, Pole::Negative, MoveDirection::Left}};
    for (const auto& [action, pole, direction] : moves)
        if (AnyPlayer(action, pole, &ActionState::repeating))
            return direction;
    return std::nullopt;
}

bool NavigationInput::IsSubmitDown() const {
    return AnyPlayer(submitAction, Pole::Positive, &ActionState::down);
}

bool NavigationInput::IsCancelDown() const {
    return AnyPlayer(cancelAction, Pole::Positive, &ActionState::down);
}

bool NavigationInput::AnyPlayer(int action, Pole pole, bool ActionState::*flag) const {
    return action >= 0 &&
           std::ranges::any_of(InputMapping::Current().AllPlayers(), [&](const Ref<InputPlayer>& player) {
               // The system player depends on `useSystemPlayer` alone, even if its id is in
               // `playerIds`. With `useAllGamePlayers` off and `playerIds` {2}, only game player 2
               // counts.
               const bool counts = player->Id() == InputMapping::systemPlayerId
                                       ? useSystemPlayer
                                       : useAllGamePlayers || std::ranges::count(playerIds, player->Id()) > 0;
               return counts && player->Action(action, pole).*flag;
           });
}

} // namespace Engine
