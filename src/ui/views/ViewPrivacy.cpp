/*
 * Runs the consent dialog and keeps its answer in two places, the online profile and the device's
 * preferences. `OnStart` merges the two accepted versions and either opens or hides the view.
 * While it is open, the toggle changes only a pending value, and `OnAgree` stores that value in
 * both places and closes. `OnLateUpdate` keeps the selection inside the dialog, and `OnLeave`
 * gives it back to the menu behind.
 */
#include "ui/views/ViewPrivacy.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/host/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "ui/menu/PolicyPages.h"

namespace Vornhalt {
namespace {

namespace Preferences = Engine::Preferences;

constexpr std::string_view versionKey = "privacyVersion";
constexpr std::string_view adsKey = "personalizedAds";
/// The game shows no advertising, so a newcomer finds personalised advertising off.
constexpr int adsAllowedByDefault = 0;

} // namespace

ENGINE_REGISTER(ViewPrivacy);

// Both values are set before the one `Save`, which writes them out together.
void ViewPrivacy::RegisterLocalAcceptedGDPR(bool prefPersonalizedAds) {
    Preferences::SetInt(versionKey, CurrentVersionGDPR);
    Preferences::SetInt(adsKey, prefPersonalizedAds ? 1 : 0);
    Preferences::Save();
}

void ViewPrivacy::DebugPrintPrivacy() {
    const Tovrask::UserData& user = ApplicationSession::OnlineUserData();
    Engine::Log::Info(Engine::Format("<color=blue>Online</color> GDPR[{0}] personalized[{1}]\n"
                                     "Offline GDPR[{2}] personalized[{3}]",
                                     user.acceptedVersionGDPR, user.hasPersonalizedAds,
                                     Preferences::GetInt(versionKey), Preferences::GetInt(adsKey) == 1));
}

void ViewPrivacy::Describe(Engine::Fields& fields) {
    View2D::Describe(fields);
    fields("termsOfService", termsOfService);
    fields("engineAnalytics", engineAnalytics);
    fields("adNetwork", adNetwork);
    fields("personalizedAds", personalizedAds);
    fields("personalizedAdsValue", personalizedAdsValue);
    fields("agree", agree);
}

void ViewPrivacy::OnEnter() {
    termsOfService->onClick.Add(this, &ViewPrivacy::OnTermsOfService);
    engineAnalytics->onClick.Add(this, &ViewPrivacy::OnEngineAnalytics);
    adNetwork->onClick.Add(this, &ViewPrivacy::OnAdNetwork);
    personalizedAds->onClick.Add(this, &ViewPrivacy::OnPersonalizedAds);
    agree->onClick.Add(this, &ViewPrivacy::OnAgree);

    // Where the device and the profile disagree, the profile wins.
    Tovrask::UserData& user = ApplicationSession::OnlineUserData();
    // A missing key counts as 0, that is, off. A profile with false then agrees with a new device,
    // and nothing is registered; a profile with true differs and is registered.
    if (user.hasPersonalizedAds != (Preferences::GetInt(adsKey, adsAllowedByDefault) == 1))
        user.RegisterPersonalizedAds(user.hasPersonalizedAds);
    // The pending value starts from the profile, so agreeing without touching the toggle keeps the
    // profile's choice.
    SetPersonalizedAds(user.hasPersonalizedAds);
    Show();
    isOpen = true;
}

void ViewPrivacy::OnLeave() {
    for (const Ref<Engine::Button>& button : {termsOfService, engineAnalytics, adNetwork, personalizedAds})
        button->onClick.Clear();
    Hide();
    // Once this is false, `OnLateUpdate` no longer pulls the selection back, and the menu behind
    // can keep the one it gets next.
    isOpen = false;
    RemapInputHelper::SetCurrentSelectedSceneObject(selectionBehind);
}

void ViewPrivacy::OnTermsOfService() {
    PolicyPages::Open(&PolicyPages::privacy);
}

void ViewPrivacy::OnEngineAnalytics() {
    PolicyPages::Open(&PolicyPages::engineAnalytics);
}

void ViewPrivacy::OnAdNetwork() {
    PolicyPages::Open(&PolicyPages::adNetwork);
}

// The one place where the toggle's pending value is stored. The log comes after both writes, so it
// shows the new state of each side.
void ViewPrivacy::OnAgree() {
    ApplicationSession::OnlineUserData().RegisterAcceptedGDPR(prefPersonalizedAds);
    RegisterLocalAcceptedGDPR(prefPersonalizedAds);
    DebugPrintPrivacy();
    OnLeave();
}

void ViewPrivacy::OnStart() {
    // A reference, so the higher version is also written into the profile's data in memory. With 0
    // in the profile and 1 on the device it becomes 1, and the view stays hidden; with 0 on both
    // it opens. Raising `CurrentVersionGDPR` asks again everyone who accepted a lower one.
    int& acceptedVersion = ApplicationSession::OnlineUserData().acceptedVersionGDPR;
    acceptedVersion = std::max(acceptedVersion, Preferences::GetInt(versionKey));
    if (acceptedVersion < CurrentVersionGDPR)
        OnEnter();
    else
        Hide();
}

void ViewPrivacy::OnLateUpdate() {
    if (!isOpen)
        return;
    // The menu behind selects as it likes, and keys and pads would steer that instead.
    const Ref<Engine::SceneObject> selected = RemapInputHelper::GetCurrentSelectedObject();
    // A selection anywhere below this view is left alone, so the player can move between its
    // buttons.
    if (selected && selected->GetComponentInParent<ViewPrivacy>())
        return;
    // With nothing selected, the last remembered object stays, and `OnLeave` can still return to
    // it.
    if (selected)
        selectionBehind = selected;
    agree->Select();
}

void ViewPrivacy::SetPersonalizedAds(bool isAllowed) {
    prefPersonalizedAds = isAllowed;
    personalizedAdsValue->SetString(isAllowed ? "ON" : "OFF");
}

} // namespace Vornhalt
