#include "app/Wiring.h"

#include "engine/content/Assets.h"
#include "engine/scene/Transform.h"
#include "flow/session/MenuHelpers.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "services/analytics/Analytics.h"
#include "services/profile/UserData.h"
#include "services/settings/LocalSettings.h"
#include "ui/localisation/StringDatabase.h"

namespace Vornhalt {
namespace {

void LoadSession(ApplicationSession& session) {
    Globalizer::SetSelectedLanguage(LocalSettings::Instance().selectedLanguage);
    session.stringDatabase = Engine::Resources::Load<StringDatabase>("StringDatabase");
    ApplicationSession::OnlineUserData().SetDefaults();
}

std::string LookUpString(std::string_view id, Globalizer::Language language) {
    const Ref<StringDatabase> database = ApplicationSession::Current().stringDatabase;
    return database ? database->GetFirstMatch(id, language) : "";
}

} // namespace

void WireLayers() {
    ApplicationHooks& hooks = ApplicationHooks::Current();
    hooks.startAnalytics = [] { Services::Analytics::GetService(); };
    hooks.setUpInput = RemapInputHelper::SetupRemap;
    hooks.selectQualityLevel = Tovrask::MenuHelpers::SetDefaultQualitySettings;

    hooks.newUserData = [] { return std::make_shared<Tovrask::UserData>(); };
    hooks.loadSession = LoadSession;
    hooks.selectedLanguage = Globalizer::SelectedLanguage;
    hooks.lookUpString = LookUpString;
}

} // namespace Vornhalt
