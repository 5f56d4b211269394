/*
 * Resolves a dotted property path on a scene object, once, into a pair of functions that read and
 * write it as a float. "active" belongs to the object and "enabled" to a component; other names
 * are looked up among the component's fields, going down through records. The functions keep
 * references and raw addresses, so they may be used only while the object and component exist.
 */
#include "engine/content/FieldBinding.h"

#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Takes "a" off the front of "a.b.c".
std::string_view TakeName(std::string_view& path) {
    // The first call on "a.b.c" returns "a" and leaves "b.c". For the last name there is no dot to
    // remove, so the length is capped and the path becomes empty.
    const std::string_view name = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

} // namespace

FieldBinding::FieldBinding(SceneObject& object, std::string_view property) : target(object) {
    using Flag = FieldTraits<bool>;
    // Tested before the path is split, as "active" would otherwise be taken for the name of a
    // component class.
    if (property == "active") {
        get = [&object] { return Flag::Get(object.IsActive()); };
        set = [&object](float value) { object.SetActive(Flag::IsOn(value)); };
        return;
    }

    // This shortens `property`, so the comparison with "enabled" below sees only what follows the
    // class name.
    const std::string_view className = TakeName(property);
    target = ContentReader::Pick(object, Wanted::Of<Component>(), className);
    if (!target)
        throw std::invalid_argument(fmt::format("{} has no {}", object.Transform().Path(), className));
    Component& component = *target.As<Component>();
    if (property == "enabled") {
        get = [&component] { return Flag::Get(component.IsEnabled()); };
        set = [&component](float value) { component.SetEnabled(Flag::IsOn(value)); };
        return;
    }
    BindField(Fields(component), property, {});
}

// Splits a property into the numbers one level below it: if the field v of C has parts x and y,
// "C.v" gives "C.v.x" and "C.v.y". Anything that cannot be split, including an unknown name, comes
// back unchanged and without an error.
std::vector<std::string> FieldBinding::NumbersOf(SceneObject& object, std::string_view property) {
    std::string_view path = property;
    const Ref<Object> component = ContentReader::Pick(object, Wanted::Of<Component>(), TakeName(path));
    if (!component || path.empty())
        return {std::string(property)};

    Fields fields(*component);
    while (!path.empty()) {
        const Field* field = fields.Find(TakeName(path));
        if (!field || !field->type->describe)
            return {std::string(property)};
        // Collected in a list of its own, because `field` still points into `fields` until the
        // call is done.
        Fields parts;
        field->type->describe(field->address, parts);
        fields = std::move(parts);
    }
    std::vector<std::string> numbers;
    for (const Field& part : fields.List())
        numbers.push_back(fmt::format("{}.{}", property, part.name));
    return numbers;
}

void FieldBinding::BindField(const Fields& fields, std::string_view path, std::function<void()> onWritten) {
    const std::string_view name = TakeName(path);
    const Field* field = fields.Find(name);
    // The last name must be something that can be set as a number, and each name before it a
    // record with parts.
    if (!field || (path.empty() ? !field->type->set : !field->type->describe))
        throw std::invalid_argument(
            fmt::format("{} has no number \"{}\" to drive", target->ToString(), name));

    // The outermost hook on the way down is kept, so writing one part of a record notifies the
    // field that holds the record. A part's own hook is used only if none was met before.
    if (!onWritten)
        onWritten = field->onWritten;
    if (!path.empty()) {
        Fields parts;
        field->type->describe(field->address, parts);
        return BindField(parts, path, std::move(onWritten));
    }
    // Address and type are captured by value, since `field` points into a list that is gone once
    // binding ends.
    get = [address = field->address, type = field->type] { return type->get(address); };
    set = [address = field->address, type = field->type, onWritten](float value) {
        type->set(address, value);
        if (onWritten)
            onWritten();
    };
}

} // namespace Engine
