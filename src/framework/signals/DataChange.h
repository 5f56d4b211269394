#pragma once

#include "framework/Vocabulary.h"

#include <string_view>

namespace Vornhalt::DataModel {

struct DataChangeEventArgs {
    /// Valid during the notification.
    std::string_view DataName;
};

/// Its listeners get the sender, and which of its properties has changed.
using DataChangeEventHandler = Event<Ref<Engine::Tracked>, const DataChangeEventArgs&>;

/// Something that tells of changes to its properties.
class INotifyDataChange {
public:
    DataChangeEventHandler DataChanged;

protected:
    ~INotifyDataChange() = default;
};

/// Names a property, and the object that has it if that is a fixed one.
struct PropertyExpression {
    Ref<Engine::Tracked> owner;
    std::string_view name;
};

namespace DataChangeExtensions {

/// Stores and notifies even when the value is the same.
template <class T>
bool ChangeAndNotify(const DataChangeEventHandler& handler, Ref<Engine::Tracked> sender, T& field,
                     std::type_identity_t<T> value, std::string_view propertyName) {
    field = std::move(value);
    handler(sender, {propertyName});
    return true;
}

/// Whether the value was another one. Only a property with an owner notifies.
template <class T>
bool ChangeAndNotify(const DataChangeEventHandler& handler, T& field, std::type_identity_t<T> value,
                     const PropertyExpression& property) {
    if (field == value)
        return false;
    field = std::move(value);
    if (property.owner)
        handler(property.owner, {property.name});
    return true;
}

} // namespace DataChangeExtensions

} // namespace Vornhalt::DataModel
