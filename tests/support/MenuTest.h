/*
 * Brings up the menu scene in the constructor, so a test's body begins with a started menu, and
 * offers lookups by path, finger taps and key presses on it. Input goes through Play, which sends
 * an event for the next update and runs that update, so a tap or a key press costs two.
 */
#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "flow/session/GameSession.h"
#include "framework/application/ApplicationSession.h"
#include "input/RemapInputHelper.h"
#include "services/profile/UserData.h"
#include "support/AudioTest.h"
#include "support/InputEvents.h"
#include "ui/menu/MenuModule.h"
#include "ui/menu/MenuSceneRoot.h"

namespace Testing {

/// The real menu scene with sound and input, and no state to drive it.
class MenuTest : public AudioTest {
public:
    explicit MenuTest(bool hasAcceptedPrivacy = true) {
        using namespace Vornhalt;
        RemapInputHelper::SetupRemap();
        ApplicationSession::Initialize();
        // Comes after Initialize and before StartMenu, so the menu starts with this answer already
        // in the profile.
        ApplicationSession::OnlineUserData().acceptedVersionGDPR = hasAcceptedPrivacy;
        LoadModule<AudioModule>();
        module = MenuModule::Loaded() = LoadModule<MenuModule>();
        menu = module->GetSceneRoot<MenuSceneRoot>();
        menu->StartMenu();
    }

    template <class T>
    Engine::Ref<T> At(std::string_view path) const {
        // The path starts below the menu's root and must lead to an object there.
        return menu->Transform().Find(path)->Owner().GetComponent<T>();
    }
    std::string TextAt(std::string_view path) const { return At<Engine::Text>(path)->String(); }

    /// Taps the middle of a component's rectangle with a finger, in two updates.
    void Tap(Engine::Component& target) {
        // The centre is local to the target, so it goes to world space and then through the menu's
        // camera to a pixel.
        const glm::vec2 middle = Engine::RectTransform::Of(target.Owner()).LocalRect().Center();
        TapAt(menu->menuCamera->WorldToScreenPoint(target.Transform().TransformPoint({middle, 0})));
    }
    void TapAt(glm::vec2 pixel) {
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Down, pixel});
        Play(*this, Engine::FingerEvent{1, Engine::FingerEvent::Kind::Up, pixel});
    }
    void Type(Engine::Key key) {
        Play(*this, Press(key));
        Play(*this, Release(key));
    }

    std::shared_ptr<Vornhalt::Tovrask::GameSession> session = Vornhalt::Tovrask::GameSession::Create();
    Engine::Ref<Vornhalt::MenuModule> module;
    Engine::Ref<Vornhalt::MenuSceneRoot> menu;
};

} // namespace Testing
