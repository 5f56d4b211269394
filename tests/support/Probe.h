#pragma once

#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <map>

namespace Testing {

/// Notes each of its callbacks as "Name.callback", and runs what a test has hooked to it.
class Probe : public Engine::Component {
public:
    /// The notes of all probes since they were last taken, separated by blanks.
    static std::string TakeNotes() { return std::exchange(Engine::Global<Notes>().text, {}); }

    int UpdateOrder() const override { return order; }

    int order = 0;
    std::map<std::string, std::function<void()>> on;

private:
    struct Notes {
        std::string text;
    };

    void Note(const std::string& callback) {
        std::string& text = Engine::Global<Notes>().text;
        text += (text.empty() ? "" : " ") + Name() + "." + callback;
        if (const std::function<void()> hooked = on[callback])
            hooked();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
};

} // namespace Testing
