/*
 * Keeps listeners in a list of named groups and calls them by group or all in turn. A group comes
 * into being with its first listener, and its place in the list decides when a broadcast reaches
 * it.
 */
#include "framework/signals/SignalObject.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Signals {

ENGINE_REGISTER(SignalObject);

void SignalObject::Describe(Engine::Fields& fields) {
    fields("summary", summary);
}

void SignalObject::AddListener(Listener listener, std::string_view group) {
    SignalGroup* found = FindGroup(group);
    if (!found)
        found = &groups.emplace_back(SignalGroup{std::string(group)});
    found->listeners.Add(std::move(listener));
}

// Clearing erases the whole group and adding appends it anew: with groups A and B, setting A
// leaves B, A.
void SignalObject::SetListener(Listener listener, std::string_view group) {
    ClearListeners(group);
    AddListener(std::move(listener), group);
}

void SignalObject::RemoveListener(const Listener& listener, std::string_view group) {
    if (SignalGroup* found = FindGroup(group))
        found->listeners.Remove(listener);
}

void SignalObject::ClearListeners(std::string_view group) {
    std::erase_if(groups, [group](const SignalGroup& each) { return each.name == group; });
}

void SignalObject::Invoke(std::string_view groupName) {
    if (const SignalGroup* found = FindGroup(groupName))
        found->listeners(*this);
}

// An index is used because a listener may add a group, which can invalidate iterators into the
// vector.
void SignalObject::InvokeAllGroups(SignalObject& signal) {
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i].listeners(signal);
}

// The pointer leads into the vector, so use it before groups are added or erased.
SignalObject::SignalGroup* SignalObject::FindGroup(std::string_view name) {
    const auto found = std::ranges::find(groups, name, &SignalGroup::name);
    return found == groups.end() ? nullptr : &*found;
}

} // namespace Vornhalt::Signals
