#pragma once

#include "ui/views/View2D.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Vornhalt {

/// Asks for consent to the privacy terms. It opens by itself when it starts, unless the profile or the device
/// remembers that they were accepted.
class ViewPrivacy final : public View2D {
public:
    static constexpr int CurrentVersionGDPR = 1;

    /// Writes the consent to the device's preferences at once.
    static void RegisterLocalAcceptedGDPR(bool prefPersonalizedAds);
    /// Logs what the profile and the device remember.
    static void DebugPrintPrivacy();

    void Describe(Engine::Fields& fields) override;

    void OnEnter();
    void OnLeave();
    void OnTermsOfService();
    void OnEngineAnalytics();
    void OnAdNetwork();
    void OnPersonalizedAds() { SetPersonalizedAds(!prefPersonalizedAds); }
    void OnAgree();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void SetPersonalizedAds(bool isAllowed);

    Ref<Engine::Button> termsOfService;
    Ref<Engine::Button> engineAnalytics;
    Ref<Engine::Button> adNetwork;
    Ref<Engine::Button> personalizedAds;
    Ref<Engine::Text> personalizedAdsValue;
    Ref<Engine::Button> agree;

    bool prefPersonalizedAds = false;
    bool isOpen = false;
    /// What the menu behind it had selected.
    Ref<Engine::SceneObject> selectionBehind;
};

} // namespace Vornhalt
