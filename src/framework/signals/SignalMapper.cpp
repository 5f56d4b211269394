/*
 * Finds signals by name in its database, adds listeners to them and keeps each in a set, so that
 * both ways of clearing reach just the signals mapped here.
 */
#include "framework/signals/SignalMapper.h"

#include "engine/core/Log.h"

namespace Vornhalt::Signals {

void SignalMapper::MapSignal(std::string_view signalName, SignalObject::Listener action,
                             std::string_view group) {
    const Ref<SignalObject> signal = database.GetFirstAttribute<SignalObject>(signalName);
    if (!signal)
        return Engine::Log::Error("Signal not found {}", signalName);
    signal->AddListener(std::move(action), group);
    // A set, so a signal that is mapped twice is still cleared once.
    mappedSignals.insert(signal);
}

void SignalMapper::ClearListeners() {
    for (const Ref<SignalObject>& signal : std::exchange(mappedSignals, {}))
        if (signal)
            signal->ClearAllListeners();
}

void SignalMapper::ClearListenerGroupFromAllSignals(std::string_view group) {
    for (const Ref<SignalObject>& signal : mappedSignals)
        if (signal)
            signal->ClearListeners(group);
    // A group that has lost its listeners one by one still counts, and keeps its signal mapped.
    std::erase_if(mappedSignals, [](const Ref<SignalObject>& signal) {
        return !signal || signal->GetListenerGroupCount() == 0;
    });
}

} // namespace Vornhalt::Signals
