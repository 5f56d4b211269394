/*
 * Drives named channels, each holding one state that is updated until it reports its end. Update
 * first shifts the start of paused states, then walks the channels and passes those that ended to
 * Finish, which removes them before completing them. Callbacks may change the channels at any of
 * these points, so the code holds states by shared pointer and takes channels out before it calls.
 */
#include "framework/tween/EasyAnimate.h"

#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace Vornhalt {

float EasyAnimate::Now() const {
    return nowProvider ? nowProvider() : Engine::Time::Now();
}

void EasyAnimate::Update() {
    const float now = Now();
    HoldBackPaused(now);
    ++updateCount;
    // A state's callbacks may remove channels, which moves those already updated back into the walk.
    for (std::size_t i = channels.size(); i-- > 0;) {
        // The mark gives each channel one update a walk. If C in A, B, C removes A, the list is B,
        // C: index 1 meets C again and skips it, and index 0 still reaches B. The bounds check
        // covers larger removals.
        if (i >= channels.size() || std::exchange(channels[i].update, updateCount) == updateCount)
            continue;
        // The copied pointer keeps the state alive if its own callback removes the channel.
        if (const std::shared_ptr<IState> state = channels[i].state; !state->Update(now))
            Finish(state);
    }
}

void EasyAnimate::HoldBackPaused(float now) {
    // The first update has no earlier time and counts as 0 elapsed. Later, a paused state with
    // start 10, last updated at 12, gets start 13 at time 15, so its age stays 2.
    const float elapsed = now - std::exchange(lastUpdateTime, now).value_or(now);
    for (const Channel& channel : channels)
        if (channel.state->Paused)
            channel.state->StartTime += elapsed;
}

void EasyAnimate::Finish(const std::shared_ptr<IState>& state) {
    // Looked up by state, since callbacks may have moved the channel or given it a new state,
    // which then stays.
    std::erase_if(channels, [&state](const Channel& channel) { return channel.state == state; });
    // Done before Complete, so that a callback which pauses or solos channels is not undone
    // afterwards.
    if (state == soloState) {
        SetAllPaused(false);
        soloState.reset();
    }
    state->Complete();
}

// A state that is replaced is dropped without being completed. A new channel carries the current
// count, so a walk under way leaves it for the next update.
void EasyAnimate::Set(std::string_view channel, std::shared_ptr<IState> state) {
    if (const auto found = std::ranges::find(channels, channel, &Channel::name); found != channels.end())
        found->state = std::move(state);
    else
        channels.push_back({std::move(state), std::string(channel), updateCount});
}

void EasyAnimate::SetIfVacant(std::string_view channel, std::shared_ptr<IState> state) {
    if (!HasState(channel))
        Set(channel, std::move(state));
}

// A state with a duration and an end callback alone. Stop or a new state on the channel cancels it
// without the callback.
void EasyAnimate::Timeout(std::string_view channel, float duration, Action onComplete) {
    const auto state = std::make_shared<State<float>>();
    state->StartTime = Now();
    state->duration = duration;
    state->onCompleted = std::move(onComplete);
    Set(channel, state);
}

bool EasyAnimate::Stop(std::string_view channel) {
    return std::erase_if(channels, [channel](const Channel& each) { return each.name == channel; }) > 0;
}

bool EasyAnimate::Complete(std::string_view channel) {
    // Found before Stop drops the channel, and completed after it, so the callback can fill the
    // same channel again.
    const std::shared_ptr<IState> state = Find(channel);
    if (!Stop(channel))
        return false;
    state->Complete();
    return true;
}

void EasyAnimate::CompleteAll() {
    // The list is taken out first, so channels that the callbacks add are kept and not completed
    // here.
    for (const Channel& channel : std::exchange(channels, {}))
        channel.state->Complete();
}

void EasyAnimate::UnpauseAll() {
    // Counts the time since the last update as paused while the flags are still set; otherwise the
    // states would jump ahead by it.
    Update();
    SetAllPaused(false);
}

void EasyAnimate::Solo(std::string_view channel) {
    const std::shared_ptr<IState> state = Find(channel);
    if (!state)
        return UnpauseAll();
    PauseAll();
    state->Paused = false;
    soloState = state;
}

void EasyAnimate::SetAllPaused(bool isPaused) {
    for (const Channel& channel : channels)
        channel.state->Paused = isPaused;
}

std::shared_ptr<EasyAnimate::IState> EasyAnimate::Find(std::string_view channel) const {
    const auto found = std::ranges::find(channels, channel, &Channel::name);
    return found == channels.end() ? nullptr : found->state;
}

void EasyAnimate::FailCast(const IState& state, const std::type_info& expected) {
    throw std::logic_error("could not cast object of type " + Engine::SimpleName(typeid(state)) + " to " +
                           Engine::SimpleName(expected));
}

} // namespace Vornhalt
