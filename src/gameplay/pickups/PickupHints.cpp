/*
 * Picks the control symbol that a pickup shows, a key icon or name for the keyboard and a letter,
 * mesh or sprite for a gamepad, and fades the hints as the player uses them up. `SetKeyboard` and
 * `SetGamepad` record the choice in `symbolMode`, which `UpdateShowL1` reads to decide which
 * sprites to fade. The pickup's kind maps to a remappable action plus a half of its axis, and both
 * the key name and the key icon come from that pair. `lastSetKeyCode` links the two setters: it
 * lets the keyboard look be skipped when nothing changed, and the gamepad look clears it.
 */
#include "engine/content/Fields.h"
#include "engine/input/InputMapping.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/Player.h"
#include "input/ControlTypeHelper.h"
#include "input/RemapInputHelper.h"
#include "input/icons/ControlTypeSprites.h"
#include "input/icons/ControllerIconMapCollection.h"
#include "ui/localization/LocalizedSpriteCollection.h"

namespace Vornhalt {
namespace {

/// Of the four lane notes, in the order of their kinds.
constexpr std::array<std::string_view, 4> xboxLetters{"X", "B", "A", "Y"};

// Lane notes on pads in this mask get the letter mesh, and those in the next mask the arrow mesh.
constexpr ControlType switchWithLetters =
    ControlType::SwitchJoyConDual | ControlType::SwitchHandheldConsole | ControlType::SwitchPro;
constexpr ControlType switchWithArrows = ControlType::SwitchJoyConLeft | ControlType::SwitchJoyConRight;

void Hide(Ref<Engine::SpriteRenderer> sprite) {
    if (sprite)
        sprite->SetEnabled(false);
}

} // namespace

void Pickup::DescribeHints(Engine::Fields& fields) {
    fields("KeyText", KeyText);
    fields("KeySprite", KeySprite);
    fields("GamepadSprite", GamepadSprite);
    fields("L1", L1);
    fields("SwitchMeshFilter", SwitchMeshFilter);
    fields("SwitchABXYMesh", SwitchABXYMesh);
    fields("SwitchArrowMesh", SwitchArrowMesh);
    fields("holdLanguageSprites", holdLanguageSprites);
    fields("controlTypeSprites", controlTypeSprites);
}

// With `holdLanguageSprites` set, `L1` fades in keyboard mode too, alongside the key. Without them
// the keyboard look leaves `L1` alone.
void Pickup::UpdateShowL1() {
    if (symbolMode == SymbolMode::Keyboard)
        UpdateAlphaOnSprite(KeySprite);
    if (symbolMode == SymbolMode::Gamepad || holdLanguageSprites)
        UpdateAlphaOnSprite(L1);
}

void Pickup::UpdateAlphaOnSprite(Ref<Engine::SpriteRenderer> sprite) {
    if (!sprite)
        return;
    // Held strums are counted apart from the other notes. Opacity falls in a straight line: with a
    // limit of 4, a count of 1 gives an alpha of 0.75, and a count of 4 turns the sprite off. When
    // count and limit are both 0, `isNeeded` is false and the division is not reached.
    const float count = pos.type == EntityType::PickupStrumHold ? player->L1HoldCount : player->L1Count;
    const bool isNeeded = count < player->L1Limit;
    if (isNeeded)
        sprite->color = {1, 1, 1, 1 - count / player->L1Limit};
    sprite->SetEnabled(isNeeded);
}

int Pickup::GetRemapActionId() const {
    using namespace RemapConsts::Action;
    switch (entityType) {
    case EntityType::PickupLeft:
        return Gameplay_Pickup_Left;
    case EntityType::PickupRight:
        return Gameplay_Pickup_Right;
    case EntityType::PickupDown:
        return Gameplay_Pickup_Down;
    case EntityType::PickupUp:
        return Gameplay_Pickup_Up;
    // Both turns share one axis action, so the id alone does not tell them apart;
    // `GetAxisContribution` supplies the direction.
    case EntityType::PickupTurnLeft:
    case EntityType::PickupTurnRight:
        return Gameplay_Move_X;
    case EntityType::PickupStrum:
        return Gameplay_Strum_Primary;
    case EntityType::FieldLeft:
        return Gameplay_Field_Left;
    case EntityType::FieldMiddle:
        return Gameplay_Field_Middle;
    case EntityType::FieldRight:
        return Gameplay_Field_Right;
    default:
        // Kinds without an action of their own. `GetKeyCode` turns any negative id into
        // `Key::None` before the remapping is asked.
        return -1;
    }
}

Engine::Pole Pickup::GetAxisContribution() const {
    return entityType == EntityType::PickupTurnLeft ? Engine::Pole::Negative : Engine::Pole::Positive;
}

Engine::Key Pickup::GetKeyCode() const {
    const int action = GetRemapActionId();
    return action < 0 ? Engine::Key::None
                      : RemapInputHelper::GetKeyCodeGameplay(action, GetAxisContribution());
}

Ref<Engine::InputPlayer> Pickup::HintedPlayer() const {
    // A pickup without a player still needs someone's bindings, so it takes the system player's.
    return player ? Ref(player->RemapPlayer()) : Engine::InputMapping::Current().SystemPlayer();
}

void Pickup::ShowKeyText(std::string_view text) {
    if (KeyText)
        KeyText->SetString(text);
}

void Pickup::ShowHoldHint(ControlType usedControlType) {
    if (L1 && holdLanguageSprites)
        L1->sprite = holdLanguageSprites->GetSprite(usedControlType);
}

void Pickup::SetKeyboard() {
    symbolMode = SymbolMode::Keyboard;
    const Engine::Key key = GetKeyCode();
    // The exchange stores the new key and yields the old one, so a repeated call with the same key
    // ends here and touches no visuals.
    if (std::exchange(lastSetKeyCode, key) == key)
        return;
    ShowKeyText(RemapInputHelper::GetKeyString(key));
    if (KeySprite) {
        KeySprite->sprite = ControllerIconMapCollection::Instance().GetIcon(
            HintedPlayer(), RemapConsts::Category::Gameplay, GetRemapActionId(), GetAxisContribution());
        KeySprite->SetEnabled(true);
    }
    Hide(GamepadSprite);
    ShowHoldHint(ControlTypeHelper::GetLastUsedControlType(*HintedPlayer()));
    // In keyboard mode `L1` shows only as a hold hint, under the same condition that
    // `UpdateShowL1` uses to fade it.
    if (L1 && holdLanguageSprites)
        L1->SetEnabled(true);
}

void Pickup::SetGamepad() {
    symbolMode = SymbolMode::Gamepad;
    // The key's look is about to be replaced, so `SetKeyboard` must not take it for shown.
    lastSetKeyCode = Engine::Key::None;
    const ControlType used = ControlTypeHelper::GetLastUsedControlType(*HintedPlayer());
    // Compares by range, so the four lane kinds must stay adjacent in the enum, with `PickupLeft`
    // first and `PickupUp` last.
    const auto isFaceButtonOf = [&](ControlType pads) {
        return entityType >= EntityType::PickupLeft && entityType <= EntityType::PickupUp &&
               ControlTypeHelper::Contains(used, pads);
    };
    // Both sprites go off before the branches, because the letter and mesh looks return early.
    // Only the last branch turns `GamepadSprite` on again.
    Hide(KeySprite);
    Hide(GamepadSprite);
    if (isFaceButtonOf(ControlType::XBOX)) {
        // The kind is the index, which stays in bounds only while the lane notes are numbered 0 to
        // 3; the test above has ruled out the other kinds.
        ShowKeyText(xboxLetters[static_cast<int>(entityType)]);
        ShowHoldHint(used);
        return;
    }
    // Clears a key name or letter left by an earlier look, which would otherwise stand beside the
    // mesh or sprite.
    ShowKeyText("");
    if (isFaceButtonOf(switchWithLetters | switchWithArrows)) {
        if (SwitchMeshFilter)
            SwitchMeshFilter->sharedMesh =
                isFaceButtonOf(switchWithLetters) ? SwitchABXYMesh : SwitchArrowMesh;
        return;
    }
    if (GamepadSprite && controlTypeSprites)
        GamepadSprite->sprite = controlTypeSprites->GetSprite(used);
    if (GamepadSprite)
        GamepadSprite->SetEnabled(true);
    ShowHoldHint(used);
}

} // namespace Vornhalt
