#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <string_view>

namespace Vornhalt {

class DelayedActionCustomTime;

/// Puts the timers through their paces and logs what fires when: actions added out of order, removed at once,
/// on the real and on a clock that stands still, and thousands at random times.
class DelayedTest final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Logs the message with the scaled, unscaled and real time.
    static void LogTime(std::string_view message);

    int countMax = 1000;
    /// Of the random additions that have run.
    int Count() const { return count; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void SpawnDelay();
    void Heavy(int left);
    void Add() { ++count; }
    void Done() const;
    /// A clock that never moves, so nothing on it runs.
    float GetMusicTime() const { return 0; }

    int count = 0;
    bool on = false;
    Ref<DelayedActionCustomTime> customTimer;
};

} // namespace Vornhalt
