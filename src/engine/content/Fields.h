#pragma once

#include "engine/content/FieldTraits.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

/// One authored field of an object or record.
struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;
    std::function<void()> onWritten;
};

/// An operation that content can call by name: from a button, a clip's event or a timeline.
struct Method {
    std::string_view name;
    std::function<void(const Element& argument)> call;
};

/// The list that a `Describe` fills. Names are string literals. FieldTraits.h says which types a field can
/// have.
class Fields {
public:
    Fields() = default;
    template <class Described>
    explicit Fields(Described& described) {
        described.Describe(*this);
    }

    /// `onWritten` runs after a file, a clone or a clip has written the field. The object may not have been
    /// created, nor its other fields set, by then.
    template <class T>
    void operator()(std::string_view name, T& value, std::function<void()> onWritten = {}) {
        fields.push_back({name, &value, &FieldType::Of<T>(), std::move(onWritten)});
    }

    /// Lists a member function that takes nothing, or one value of any field type.
    template <class Owner, class Class, class Result, class... Argument>
    void AddMethod(std::string_view name, Owner* owner, Result (Class::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        methods.push_back({name, [owner, method]([[maybe_unused]] const Element& argument) {
                               (owner->*method)(ReadValue<std::remove_cvref_t<Argument>>(argument)...);
                           }});
    }

    const std::vector<Field>& List() const { return fields; }
    /// Null when there is none.
    const Field* Find(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

private:
    std::vector<Field> fields;
    std::vector<Method> methods;
};

} // namespace Engine
