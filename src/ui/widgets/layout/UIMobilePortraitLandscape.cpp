/*
 * Chooses between a landscape and a portrait layout from the screen's size. `Follow` runs at
 * creation and on each update, but touches objects and rectangle just when the chosen anchors
 * differ from those last applied.
 */
#include "ui/widgets/layout/UIMobilePortraitLandscape.h"

#include "engine/content/Fields.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Vornhalt {
namespace {

void SetAllActive(const std::vector<Ref<Engine::SceneObject>>& objects, bool active) {
    for (const Ref<Engine::SceneObject>& object : objects)
        if (object)
            object->SetActive(active);
}

} // namespace

ENGINE_REGISTER(UIMobilePortraitLandscape);

void UIMobilePortraitLandscape::Describe(Engine::Fields& fields) {
    fields("LandscapeOverride", LandscapeOverride);
    fields("PortraitOverride", PortraitOverride);
    fields("landscapeObjects", landscapeObjects);
    fields("portraitObjects", portraitObjects);
    fields("UseOverride", UseOverride);
    fields("landscapeOverrideTransform", landscapeOverrideTransform);
    fields("portraitOverrideTransform", portraitOverrideTransform);
}

void UIMobilePortraitLandscape::Follow() {
    // Set before the early return, so `IsLandscape` stays right even when both orientations share
    // their anchors. A square screen counts as landscape.
    isLandscape = Engine::Screen::Width() >= Engine::Screen::Height();
    const Engine::Rect anchors = isLandscape ? LandscapeOverride : PortraitOverride;
    // Remembers the new anchors while comparing the old, so each change is applied once.
    if (std::exchange(LastOverride, anchors) == anchors)
        return;
    SetAllActive(landscapeObjects, isLandscape);
    // Comes second, so an object in both lists ends up as the portrait list wants it.
    SetAllActive(portraitObjects, !isLandscape);

    Engine::RectTransform& panel = Engine::RectTransform::Of(Owner());
    if (UseOverride) {
        // The rectangle serves as four plain numbers: 10, -20, -10, 30 puts the lower left offset
        // at (10, 30) and the upper right one at (-10, -20).
        const auto [left, top, right, bottom] =
            isLandscape ? landscapeOverrideTransform : portraitOverrideTransform;
        panel.SetOffsets({left, bottom}, {right, top});
    }
    // Here `width` and `height` hold the upper right anchor, not a size.
    panel.SetAnchors({anchors.x, anchors.y}, {anchors.width, anchors.height});
}

} // namespace Vornhalt
