/*
 * Cycles an image through the controllers' glyphs for OK by replaying one clip over two icons.
 * Enabling reads the glyphs, shows the first one still and, if there are several, starts a routine
 * that goes on until it is stopped on disabling. Both work on spriteIndex, which keeps its value
 * between enablings.
 */
#include "ui/indicators/InputIconRotation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "input/RemapInputHelper.h"
#include "input/icons/ControllerIconMapCollection.h"
#include "ui/menu/MenuModule.h"

namespace Vornhalt {

ENGINE_REGISTER(InputIconRotation);

void InputIconRotation::Describe(Engine::Fields& fields) {
    fields("indexOffset", indexOffset);
    fields("LOOP_INTERVAL", LOOP_INTERVAL);
}

int InputIconRotation::Next() {
    // With three glyphs the index runs 0, 1, 2, 0. Without glyphs it stays as it is, which avoids
    // a division by zero.
    if (!loopingSprites.empty())
        spriteIndex = (spriteIndex + 1) % std::ssize(loopingSprites);
    return spriteIndex;
}

void InputIconRotation::PopulateLoopingSprites() {
    if (MenuModule::Loaded())
        loopingSprites = ControllerIconMapCollection::Instance().GetAllIcons(RemapInputHelper::ActionIdOk,
                                                                             Engine::Pole::Positive);
}

void InputIconRotation::OnValidation(const OperationResultHandler&) {
    iconOne = GetElement<Engine::Image>("*/Icon1");
    iconTwo = GetElement<Engine::Image>("*/Icon2");
    animation = GetElement<Engine::ClipPlayer>();
}

void InputIconRotation::OnEnable() {
    PopulateLoopingSprites();
    if (loopingSprites.empty())
        return;
    // The remainder also brings an old index back into range when there are fewer glyphs than
    // before.
    spriteIndex = (spriteIndex + indexOffset) % std::ssize(loopingSprites);
    iconOne->sprite = loopingSprites.at(spriteIndex);
    HoldStill();
    if (loopingSprites.size() > 1)
        routine = StartRoutine(Rotate());
}

Routine InputIconRotation::Rotate() {
    // An offset of 2 waits half a second, so neighbours turn one after another.
    co_yield Engine::WaitForSeconds(indexOffset * START_OFFSET);
    animation->SetEnabled(true);
    while (true) {
        // Read before Next moves the index. From 0 with three glyphs the pairs are 0 and 1, 1 and
        // 2, 2 and 0, so each turn starts with the glyph that the last one ended on.
        iconOne->sprite = loopingSprites.at(spriteIndex);
        iconTwo->sprite = loopingSprites.at(Next());
        animation->Play();
        co_yield Engine::WaitForSeconds(LOOP_INTERVAL);
    }
}

void InputIconRotation::HoldStill() {
    // Puts the icons in the clip's first pose, so that a turn cut short by disabling leaves no
    // trace.
    animation->Sample(*animation->clip, 0);
    animation->SetEnabled(false);
}

} // namespace Vornhalt
