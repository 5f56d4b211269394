#pragma once

#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "support/TemporaryFolder.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace Testing {

/// A fresh runtime on the headless host, with an empty data folder. It sees the game's real content, and
/// before that whatever the test writes. The test fails on a caught exception that it has not taken.
class EngineTest : public testing::Test {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void WriteContent(const std::string& path, std::string_view text) const { content.Write(path, text); }
    /// Loads the `<Object>` elements as an additive scene and gives the first root.
    Engine::Ref<Engine::SceneObject> LoadObjects(std::string_view xml);

    /// A component on a new, active object.
    template <class T>
    Engine::Ref<T> Add(std::string name = "Object") {
        return Engine::SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    void Step(int frames = 1, double seconds = frameSeconds);
    void RunFor(double seconds);
    /// Steps until the condition holds; false when it still does not after that long.
    bool RunUntil(const std::function<bool()>& condition, double longestSeconds = 10);

    /// Ends the runtime and starts another on the same folders, as a new start of the program would.
    void Restart();

    /// The log's lines of a level since they were last taken.
    std::vector<std::string> TakeLog(Engine::Log::Level level);

    TemporaryFolder content;
    TemporaryFolder data;
    Engine::HeadlessHost host{data.Path()};
    std::optional<Engine::Runtime> runtime;

private:
    std::map<Engine::Log::Level, std::vector<std::string>> log;
    int sceneCount = 0;
};

} // namespace Testing
