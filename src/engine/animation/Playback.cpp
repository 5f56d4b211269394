/*
 * Keeps a list of woken playbacks and advances each once per animation phase. `Wake` puts a
 * playback on the list, and it stays there only as long as its `Advance` returns true or it is
 * woken again. One that is found inactive or disabled drops off and has to be woken anew.
 */
#include "engine/animation/Playback.h"

#include "engine/content/Fields.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/scene/System.h"

namespace Engine {

/// Advances the playbacks that are awake, in the order in which they woke.
class PlaybackSystem final : public System {
public:
    void Add(Playback& playback) { awake.emplace_back(playback); }

    void Run(Phase phase) override {
        if (phase != Phase::Animation)
            return;
        // By index, because one playback may wake others.
        for (std::size_t i = 0; i < awake.size(); ++i)
            if (Playback* playback = awake[i].Get())
                Advance(*playback);
        // The assignment inside the test is intended: it clears `isListed` for those that leave,
        // so that a later `Wake` adds them again.
        std::erase_if(awake, [](Ref<Playback> playback) {
            return !playback || !(playback->isListed = playback->wasWoken);
        });
    }

private:
    static void Advance(Playback& playback) {
        // Cleared before `Advance` runs, so that a `Wake` from within it is kept even if it
        // returns false.
        playback.wasWoken = false;
        if (!playback.IsActiveAndEnabled())
            return;
        Guarded(&playback, "an animation", [&] {
            if (playback.Advance(playback.unscaledTime ? Time::UnscaledDelta() : Time::Delta()))
                playback.wasWoken = true;
        });
    }

    std::vector<Ref<Playback>> awake;
};

ENGINE_SYSTEM(PlaybackSystem);

void Playback::Describe(Fields& fields) {
    fields("unscaledTime", unscaledTime);
}

void Playback::Wake() {
    wasWoken = true;
    if (!std::exchange(isListed, true))
        Global<PlaybackSystem>().Add(*this);
}

} // namespace Engine
