/*
 * Gathers text in one global string and draws it each frame through a component that the first use
 * creates.
 */
#include "tools/diagnostics/ScreenLog.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/DebugDraw.h"

namespace Vornhalt {

ENGINE_REGISTER(ScreenLog);

ScreenLog::Shared& ScreenLog::State() {
    Shared& state = Engine::Global<Shared>();
    // The text lives beside the instance, not in it, so a component made anew when the handle is
    // empty still shows the earlier lines.
    if (!state.instance) {
        const Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("ScreenLog");
        Engine::Scenes::KeepAcrossLoads(*holder);
        state.instance = holder->AddComponent<ScreenLog>();
    }
    return state;
}

void ScreenLog::Log(std::string_view text) {
    std::string& log = State().log;
    log += text;
    log += '\n';
}

void ScreenLog::Clear() {
    State().log.clear();
}

const std::string& ScreenLog::Text() {
    return State().log;
}

void ScreenLog::OnUpdate() {
    Engine::DebugDraw::Label(State().log);
}

} // namespace Vornhalt
