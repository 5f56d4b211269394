#include "app/Wiring.h"

#include "flow/session/MenuHelpers.h"
#include "framework/application/ApplicationSession.h"
#include "services/profile/UserData.h"
#include "services/settings/LocalSettings.h"

namespace Vornhalt {
namespace {

void LoadSession(ApplicationSession&) {
    Globalizer::SetSelectedLanguage(LocalSettings::Instance().selectedLanguage);
    ApplicationSession::OnlineUserData().SetDefaults();
}

} // namespace

void WireLayers() {
    ApplicationHooks& hooks = ApplicationHooks::Current();
    hooks.selectQualityLevel = Tovrask::MenuHelpers::SetDefaultQualitySettings;

    hooks.newUserData = [] { return std::make_shared<Tovrask::UserData>(); };
    hooks.loadSession = LoadSession;
    hooks.selectedLanguage = Globalizer::SelectedLanguage;
}

} // namespace Vornhalt
