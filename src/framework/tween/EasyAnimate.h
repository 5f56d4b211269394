#pragma once

#include "framework/Vocabulary.h"

#include <optional>
#include <string>
#include <typeinfo>

namespace Vornhalt {

/// Named channels that each run one animation or time-out. Its owner calls `Update`. Completion actions may
/// set, stop and complete channels.
class EasyAnimate {
public:
    /// What a channel runs.
    class IState {
    public:
        virtual ~IState() = default;

        /// False once it has finished.
        virtual bool Update(float currentTime) = 0;
        virtual void Complete() = 0;

        bool Paused = false;
        /// Moves later for as long as the state is paused.
        float StartTime = 0;
    };

    /// Runs from one value to another. Without a setter it only waits; with one it needs an interpolator.
    template <class T>
    class State final : public IState {
    public:
        bool Update(float currentTime) override {
            if (currentTime < StartTime)
                return true;
            if (currentTime >= StartTime + duration)
                return false;
            if (setter)
                setter(interpolator(startValue, endValue, (currentTime - StartTime) / duration));
            return true;
        }

        void Complete() override {
            setter(endValue);
            onCompleted();
        }

        T startValue{};
        T endValue{};
        float duration = 0;
        Action onCompleted;
        std::function<T(T from, T to, float quota)> interpolator;
        Callback<void(T)> setter;
    };

    /// Without a clock it runs on the scaled time.
    explicit EasyAnimate(Callback<float()> nowProvider = {}) : nowProvider(std::move(nowProvider)) {}

    float Now() const;
    void Update();

    /// A state that is replaced does not complete.
    void Set(std::string_view channel, std::shared_ptr<IState> state);
    void SetIfVacant(std::string_view channel, std::shared_ptr<IState> state);
    /// Calls the action in the first update once that long has passed.
    void Timeout(std::string_view channel, float duration, Action onComplete);

    /// Null when there is no such channel. Throws `std::logic_error` for a state of another class.
    template <class T>
    std::shared_ptr<T> Get(std::string_view channel) const {
        const std::shared_ptr<IState> state = Find(channel);
        std::shared_ptr<T> result = std::dynamic_pointer_cast<T>(state);
        if (state && !result)
            FailCast(*state, typeid(T));
        return result;
    }

    bool IsAnimating() const { return !channels.empty(); }
    bool HasState(std::string_view channel) const { return Find(channel) != nullptr; }

    /// These end channels without completing them, and those below with. False when there is no such channel.
    bool Stop(std::string_view channel);
    void Clear() { channels.clear(); }
    bool Complete(std::string_view channel);
    void CompleteAll();

    void PauseAll() { SetAllPaused(true); }
    /// Runs an update first.
    void UnpauseAll();
    /// Pauses all others until this channel finishes. Without such a channel, unpauses all.
    void Solo(std::string_view channel);

private:
    struct Channel {
        std::shared_ptr<IState> state;
        std::string name;
        /// The last update that has dealt with it, or during which it was added.
        unsigned update = 0;
    };

    [[noreturn]] static void FailCast(const IState& state, const std::type_info& expected);

    std::shared_ptr<IState> Find(std::string_view channel) const;
    void HoldBackPaused(float now);
    void Finish(const std::shared_ptr<IState>& state);
    void SetAllPaused(bool isPaused);

    std::vector<Channel> channels;
    std::shared_ptr<IState> soloState;
    Callback<float()> nowProvider;
    std::optional<float> lastUpdateTime;
    unsigned updateCount = 0;
};

} // namespace Vornhalt
