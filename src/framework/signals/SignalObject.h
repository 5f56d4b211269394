#pragma once

#include "framework/validation/PRDataAsset.h"

namespace Vornhalt::Signals {

/// An asset through which a sender reaches listeners that it does not know. They are kept in named groups,
/// each of which can be replaced or cleared at once, also during a broadcast.
class SignalObject : public PRDataAsset {
public:
    using Listener = Callback<void(SignalObject&)>;

    static constexpr std::string_view DEFAULT_GROUP = "__DefaultGroup__";

    void Describe(Engine::Fields& fields) override;

    void AddListener(Listener listener, std::string_view group = DEFAULT_GROUP);
    /// Makes it the group's only listener, and the group the last.
    void SetListener(Listener listener, std::string_view group);
    /// The group stays, even when it is left empty.
    void RemoveListener(const Listener& listener, std::string_view group);
    void ClearListeners(std::string_view group);
    void ClearAllListeners() { groups.clear(); }
    int GetListenerGroupCount() const { return std::ssize(groups); }

    virtual void Invoke(std::string_view groupName);
    virtual void Invoke() { InvokeAllGroups(*this); }

protected:
    /// Goes by position, so it also reaches a group that a listener adds at the end.
    void InvokeAllGroups(SignalObject& signal);

private:
    struct SignalGroup {
        std::string name;
        Event<SignalObject&> listeners;
    };

    SignalGroup* FindGroup(std::string_view name);

    /// What the signal is for, in its author's words.
    std::string summary;
    std::vector<SignalGroup> groups;
};

} // namespace Vornhalt::Signals

namespace Vornhalt {

using Signals::SignalObject;

} // namespace Vornhalt
