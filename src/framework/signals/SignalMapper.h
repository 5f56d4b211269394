#pragma once

#include "framework/signals/SignalObject.h"
#include "framework/validation/PRDatabase.h"

#include <unordered_set>

namespace Vornhalt::Signals {

/// Wires listeners to a database's signals by name, and remembers those signals to clear them later.
class SignalMapper {
public:
    /// It keeps a copy of the list, so it may outlive the database.
    explicit SignalMapper(PRDatabase database) : database(std::move(database)) {}

    /// Logs an error when there is no such signal.
    void MapSignal(std::string_view signalName, SignalObject::Listener action,
                   std::string_view group = SignalObject::DEFAULT_GROUP);
    /// Takes all listeners off the mapped signals, also those that others have added.
    void ClearListeners();
    /// Forgets the signals that are left without any group.
    void ClearListenerGroupFromAllSignals(std::string_view group);

private:
    PRDatabase database;
    std::unordered_set<Ref<SignalObject>> mappedSignals;
};

} // namespace Vornhalt::Signals

namespace Vornhalt {

using Signals::SignalMapper;

} // namespace Vornhalt
