/*
 * Gives all players this component's button repeat while it is selected and puts the former one
 * back when it is deselected. Player0's values stand for everybody's, so differences between
 * players are not kept.
 */
#include "input/RemapRepeatOverride.h"

#include "engine/content/Fields.h"
#include "engine/input/InputMapping.h"
#include "input/RemapConsts.h"

#include <utility>

namespace Vornhalt {
namespace {

void SetOnAllPlayers(Engine::ButtonRepeat repeat) {
    for (const auto player : Engine::InputMapping::Current().AllPlayers())
        player->repeat = repeat;
}

} // namespace

ENGINE_REGISTER(RemapRepeatOverride);

void RemapRepeatOverride::Describe(Engine::Fields& fields) {
    fields("repeatRate", repeatRate);
    fields("repeatDelay", repeatDelay);
}

void RemapRepeatOverride::OnSelect() {
    // Only the first selection saves, or a second one would record the override as the original.
    if (!isUsingOverride) {
        const Engine::ButtonRepeat original =
            Engine::InputMapping::Current().Player(RemapConsts::Player::Player0)->repeat;
        originalRepeatRate = original.rate;
        originalRepeatDelay = original.delay;
    }
    isUsingOverride = true;
    SetOnAllPlayers({repeatRate, repeatDelay});
}

void RemapRepeatOverride::OnDeselect() {
    if (std::exchange(isUsingOverride, false))
        SetOnAllPlayers({originalRepeatRate, originalRepeatDelay});
}

} // namespace Vornhalt
