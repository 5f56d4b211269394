/*
 * Shows one player's battle items as pooled icons. OnValidation resolves the templates and
 * holders, then OnStart fills two pools from them, one for held items and one for suffered items.
 * Held items wait in a queue whose front is on show until its completion callback pops it and
 * brings on the next. Suffered items are tracked by type in activeIcons, from ShowAfflictionEffect
 * until EndEffectAttack. In both cases the icon's completion callback is what returns it to its
 * pool.
 */
#include "gameplay/hud/HUDMultiplayer.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/time/GameTime.h"
#include "gameplay/hud/widgets/HUDAnimator.h"
#include "gameplay/hud/widgets/HUDIcon.h"
#include "gameplay/player/Player.h"
#include "gameplay/ship/ShipMount.h"

#include <glm/gtx/compatibility.hpp>

namespace Vornhalt {
namespace {

// Handed over once for each type in each of the two pools.
constexpr int prewarmedIcons = 2;
/// The panel's size on the ship.
constexpr float panelScale = 0.2f;
// Seconds of game time.
constexpr float useFlightTime = 1.5f;
// Tied to the factor 0.5 in ShowAfflictionEffect, which brings the flight to its end after exactly
// 2 seconds. Change both together, or the icon jumps or waits at the end.
constexpr float afflictionFlightTime = 2;
/// How much of the remaining way a suffered item's icon goes in each update, once it has arrived.
constexpr float settling = 0.1f;

// Reaches the whole tree below the root, including particle systems on objects that are inactive
// at the moment.
void SetEmitting(Engine::SceneObject& root, bool isEmitting) {
    for (const Ref<Engine::ParticleSystem>& particles :
         root.GetComponentsInChildren<Engine::ParticleSystem>(Engine::Inactive::Include))
        isEmitting ? particles->Play() : particles->Stop();
}

} // namespace

ENGINE_REGISTER(HUDMultiplayer);

void HUDMultiplayer::Describe(Engine::Fields& fields) {
    fields("ShieldHolderText", ShieldHolderText);
    fields("InvertedFXText", InvertedFXText);
    fields("DoublePointsIcon", DoublePointsIcon);
    fields("InvertedIcon", InvertedIcon);
    fields("ShieldIcon", ShieldIcon);
    fields("DistortIcon", DistortIcon);
    fields("DrumMachineIcon", DrumMachineIcon);
    fields("AutoPilotIcon", AutoPilotIcon);
    fields("AimTemplate", AimTemplate);
}

// An index outside the list throws before anything is changed. The scale is local, so it is
// relative to the panel's parent.
void HUDMultiplayer::Setup(int playerIndex, const std::vector<Ref<Tovrask::Player>>& players, bool) {
    players.at(playerIndex)->shipMount->AddMultiplayerHud(*this);
    Transform().SetLocalScale(glm::vec3(panelScale));
}

void HUDMultiplayer::ShowInventoryPickupIcon(AfflictionType type) {
    inventoryIconQueue.push_back(type);
    // The item on show stays in the queue, so a size of 1 means that nothing was showing. A second
    // item makes it 2 and waits for the callback of the first.
    if (inventoryIconQueue.size() == 1)
        ShowNextInventoryIcon();
}

// An item without an icon is passed over, so that it does not hold up those behind it.
void HUDMultiplayer::ShowNextInventoryIcon() {
    Ref<HUDIcon> icon;
    while (!inventoryIconQueue.empty() &&
           !(icon = GetFromPool(inventoryIconPool, inventoryIconQueue.front())))
        inventoryIconQueue.pop_front();
    // Here the queue has run empty, so the next item to arrive counts as the first again.
    if (!icon)
        return;
    // Copied, because the callback pops the front and still needs the type afterwards to name the
    // pool entry.
    const AfflictionType type = inventoryIconQueue.front();
    // The order matters: the finished item is popped before the next is looked up, or it would be
    // shown again. The icon also goes back to the pool first, so it is available if the same type
    // follows.
    icon->OnCompleteCallback = {this, [this, icon, type] {
                                    Engine::Log::Info("Remove Icon {}", icon->Owner().Name());
                                    inventoryIconQueue.pop_front();
                                    icon->SetViewModelUpdateFunction(nullptr);
                                    icon->Owner().SetActive(false);
                                    inventoryIconPool.Return(PoolId(type), icon);
                                    if (!inventoryIconQueue.empty())
                                        ShowNextInventoryIcon();
                                }};
    icon->RunPickupAnimation();
    // GetFromPool has put the icon at the holder's origin; this moves it to the spot that
    // GetInventoryIconPosition reports.
    icon->Transform().SetLocalPosition(inventoryIconLocalPosition);
    inventoryIcon = icon;
}

// Takes the icon out of inventoryIcon, so a second use or failure does nothing until another item
// is shown. The queue is left alone, as its front is popped only on completion.
void HUDMultiplayer::ShowAttackUse(glm::vec3 viewportTarget, Ref<Engine::Camera> camera) {
    const Ref<HUDIcon> icon = std::exchange(inventoryIcon, nullptr);
    if (!icon)
        return;
    icon->RunUseAnimation();
    // Without a camera there is no point to fly to, so only the use animation runs.
    if (!camera)
        return;
    const double start = GameTime::Instance().Time();
    // It sets off from the ship as the ship flies on, towards a point that goes with the camera.
    icon->SetViewModelUpdateFunction(
        {this, [this, icon, camera, viewportTarget, start] {
             const float elapsed = GameTime::Instance().Time() - start;
             // Grows evenly and stops at 1: after 0.75 seconds it is 0.5, which puts the icon
             // halfway.
             const float t = std::clamp(elapsed / useFlightTime, 0.f, 1.f);
             const glm::vec3 from = icon->Transform().Parent()->TransformPoint(inventoryIconLocalPosition);
             icon->Transform().SetPosition(glm::mix(from, camera->ViewportToWorldPoint(viewportTarget), t));
             // By now t has reached 1 and the icon is at its target, so the flight ends without a
             // jump.
             if (elapsed >= useFlightTime) {
                 icon->SetViewModelUpdateFunction(nullptr);
                 icon->OnComplete();
             }
         }});
}

// Claims the icon as ShowAttackUse does, so an item that failed cannot be sent flying afterwards.
void HUDMultiplayer::ShowAttackFail() {
    if (const Ref<HUDIcon> icon = std::exchange(inventoryIcon, nullptr))
        icon->RunFailAnimation();
}

void HUDMultiplayer::ShowAfflictionEffect(int, const BattleHandler&, AfflictionType type, int,
                                          glm::vec3 fromViewport, Ref<Engine::Camera> camera) {
    Ref<HUDIcon>& active = activeIcons[static_cast<int>(type)];
    // One icon for each type: being hit again while it is still shown neither restarts nor doubles
    // it.
    if (active)
        return;
    const Ref<HUDIcon> icon = GetFromPool(effectIconPool, type);
    // Leaving here also skips the effect, so an effect started by this method has an icon for
    // EndEffectAttack to find.
    if (!icon)
        return;
    DisplayFX(true, 0, type);
    // The newest icon takes the first place, which raises the index of its siblings and so moves
    // their goals along.
    icon->Transform().SetSiblingIndex(0);
    const double start = GameTime::Instance().Time();
    icon->SetViewModelUpdateFunction(
        {this, [icon, camera, fromViewport, start] {
             Engine::Transform& moved = icon->Transform();
             moved.SetLocalScale(glm::vec3(panelScale));
             // Worked out in each update, since the index changes as icons come and go. Index 0
             // gives x = -5, index 1 gives -7 and index 2 gives -9.
             const glm::vec3 goal{moved.SiblingIndex() * -2.f - 5, 0, 0};
             const float elapsed = GameTime::Instance().Time() - start;
             // With no camera the flight is skipped, and the icon eases from the panel's origin to
             // its goal at once.
             if (elapsed < afflictionFlightTime && camera) {
                 const glm::vec3 to = moved.Parent()->TransformPoint(goal);
                 // Both ends are world positions taken anew in each update, so the path follows
                 // the moving camera and ship.
                 moved.SetPosition(glm::mix(camera->ViewportToWorldPoint(fromViewport), to,
                                            std::clamp(elapsed * 0.5f, 0.f, 1.f)));
             } else {
                 // From 0 towards -5 the first steps reach -0.5 and -0.95. The icon keeps easing,
                 // so it also glides to a new goal when its index changes. The step is per update,
                 // not per second.
                 moved.SetLocalPosition(glm::mix(moved.LocalPosition(), goal, settling));
             }
         }});
    // Leaves activeIcons alone, because EndEffectAttack has its own step for clearing the entry.
    icon->OnCompleteCallback = {this, [this, icon, type] {
                                    icon->SetViewModelUpdateFunction(nullptr);
                                    icon->Owner().SetActive(false);
                                    effectIconPool.Return(PoolId(type), icon);
                                }};
    icon->RunGetAffected(type);
    active = icon;
}

// Only inverted steering and the shield have an effect; for other types, or if the holder was not
// found, this does nothing.
void HUDMultiplayer::DisplayFX(bool enabled, int, AfflictionType type) {
    if (type == AfflictionType::InversedSteering && InvertedFXHolder) {
        InvertedFXHolder->Show(enabled);
        SetEmitting(InvertedFXHolder->Owner(), enabled);
    } else if (type == AfflictionType::Shield && ShieldFXHolder) {
        ShieldFXHolder->Owner().SetActive(enabled);
        // Child(0) needs a child to exist. Only its width and height are fixed; its depth is kept.
        if (ShieldFXHolder->Transform().ChildCount() > 0) {
            Engine::Transform& shield = ShieldFXHolder->Transform().Child(0);
            shield.SetLocalScale({0.5f, 0.7f, shield.LocalScale().z});
        }
        enabled ? ShieldFXHolder->TriggerInAnimation() : ShieldFXHolder->TriggerOutAnimation();
    }
}

// Does nothing for a type that is not on show, so ending the same effect twice does no harm.
void HUDMultiplayer::EndEffectAttack(AfflictionType type, int) {
    Ref<HUDIcon>& active = activeIcons[static_cast<int>(type)];
    if (!active)
        return;
    DisplayFX(false, 0, type);
    active->RunEndAffected();
    // Frees the slot without waiting for the end animation, so the same type can be shown again
    // with another icon. The old one is still held by its own callback.
    active = nullptr;
}

// Usable only after OnValidation, which finds the holder.
glm::vec3 HUDMultiplayer::GetInventoryIconPosition() const {
    return multiplayerPickupHolder->TransformPoint(inventoryIconLocalPosition);
}

void HUDMultiplayer::OnValidation(const OperationResultHandler&) {
    const std::array<std::pair<Ref<HUDIcon>*, std::string_view>, typeCount> templates{{
        {&DoublePointsIcon, "2xPointIconTemplate"},
        {&InvertedIcon, "InvertedIconTemplate"},
        {&ShieldIcon, "ShieldIconTemplate"},
        {&DistortIcon, "DistortIconTemplate"},
        {&DrumMachineIcon, "DrumMachineIconTemplate"},
        {&AutoPilotIcon, "AutoPilotIconTemplate"},
    }};
    for (const auto& [icon, name] : templates)
        AssertField(*icon, name);
    ShieldFXHolder = GetElement<HUDAnimator>(ShieldHolderText);
    InvertedFXHolder = GetElement<HUDElement>(InvertedFXText);
    multiplayerPickupHolder = FindTransform("*/MultiplayerPickup");
    // Indexed by the number of the AfflictionType, so the order must match that enum. It differs
    // from the list above, where DrumMachineIcon comes before AutoPilotIcon.
    attackTypeIcon = {DoublePointsIcon, InvertedIcon,  ShieldIcon,
                      DistortIcon,      AutoPilotIcon, DrumMachineIcon};
}

// A type without a template gets no pool entry, and GetFromPool then returns null for it.
void HUDMultiplayer::OnStart() {
    for (int type = 0; type < typeCount; ++type)
        if (attackTypeIcon[type]) {
            AddToPool(AfflictionType(type), inventoryIconPool, multiplayerPickupHolder, false);
            // Suffered icons hang directly on the panel, so the sibling index that sets their
            // place counts the panel's own children.
            AddToPool(AfflictionType(type), effectIconPool, Transform(), false);
        }
}

void HUDMultiplayer::AddToPool(AfflictionType type, ProceduralPool& pool, Ref<Engine::Transform> parent,
                               bool useParentAnimator) {
    // Fetched now and captured by value, so icons made later still come from this template.
    const Ref<HUDIcon> source = attackTypeIcon[static_cast<int>(type)];
    pool.AddItemType<HUDIcon>(PoolId(type),
                              {this,
                               [source, parent, useParentAnimator] {
                                   const Ref<HUDIcon> icon = Engine::Instantiate(source);
                                   icon->Transform().SetParent(parent, Engine::Keep::LocalPose);
                                   // New icons stay hidden in the pool until GetFromPool activates
                                   // them.
                                   icon->Owner().SetActive(false);
                                   if (!useParentAnimator)
                                       if (const Ref<Engine::Animator> animator =
                                               icon->Owner().GetComponent<Engine::Animator>())
                                           animator->SetEnabled(true);
                                   icon->UseAnimatorInParent = useParentAnimator;
                                   return icon;
                               }},
                              prewarmedIcons);
}

// May return null, so callers must check. An icon that is returned is active, at its parent's
// origin and on the panel's current layer.
Ref<HUDIcon> HUDMultiplayer::GetFromPool(ProceduralPool& pool, AfflictionType type) {
    // Before the panel has started, its pools hold nothing.
    if (!attackTypeIcon[static_cast<int>(type)] || !pool.Has<HUDIcon>(PoolId(type)))
        return nullptr;
    const Ref<HUDIcon> icon = pool.Get<HUDIcon>(PoolId(type));
    if (!icon)
        return nullptr;
    TransformExtensions::SetLayerToThisAndChildren(icon->Transform(), Owner().layer);
    // Clears the place where the previous flight left the icon.
    icon->Transform().SetLocalPosition(glm::vec3(0));
    icon->Owner().SetActive(true);
    return icon;
}

// The one key for filling, drawing from and returning to a pool. Both pools use the same keys,
// which do not clash because the pools are separate.
std::string HUDMultiplayer::PoolId(AfflictionType type) {
    return Engine::EnumName(type);
}

} // namespace Vornhalt
