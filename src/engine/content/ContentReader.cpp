#include "engine/content/ContentReader.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {
namespace {

/// Gives an error that does not know its place that of the element.
template <class Function>
void Locating(const Element& element, Function function) {
    // A ContentError already names a place, often a more exact one further in, so it must be
    // caught first and passed on unchanged. Any other standard exception gets the place of this
    // element.
    try {
        function();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        element.Fail(error.what());
    }
}

// An unknown name is no asset class, and neither is that of a component.
bool IsAssetClass(std::string_view name) {
    const TypeInfo* type = TypeInfo::Find(name);
    return type && !type->isComponent;
}

template <class Range, class Projection>
std::string JoinNames(const Range& range, Projection name) {
    std::string names;
    for (const auto& entry : range)
        names.append(names.empty() ? "" : ", ").append(std::invoke(name, entry));
    return names.empty() ? "none" : names;
}

} // namespace

void ContentReader::ReadObject(Object& object, const Element& element,
                               std::initializer_list<std::string_view> reserved) {
    ReadFields(Fields(object), element, reserved);
}

void ContentReader::ReadRecord(void* record, const FieldType& type, const Element& element) {
    Fields fields;
    type.describe(record, fields);
    ReadFields(fields, element, {});
}

void ContentReader::ReadFields(const Fields& fields, const Element& element,
                               std::initializer_list<std::string_view> reserved) {
    // Whitespace alone is let through.
    if (!Trim(element.text).empty())
        element.Fail(fmt::format("<{}> takes fields, not text", element.name));
    // A reserved attribute is skipped only if no field has its name; otherwise the field is read
    // too. An unknown name that is not reserved goes on to ReadField, which fails with the list of
    // fields. Children are never reserved.
    for (const Element& attribute : element.attributes)
        if (fields.Find(attribute.name) || std::ranges::count(reserved, attribute.name) == 0)
            ReadField(fields, attribute, element.name);
    for (const Element& child : element.children)
        ReadField(fields, child, element.name);
}

void ContentReader::ReadField(const Fields& fields, const Element& value, std::string_view ownerName) {
    const Field* field = fields.Find(value.name);
    if (!field)
        value.Fail(fmt::format("<{}> has no field \"{}\" (its fields: {})", ownerName, value.name,
                               JoinNames(fields.List(), &Field::name)));
    // The hook runs after the value is in place, and inside Locating, so that an exception from it
    // also gets the line of this value.
    Locating(value, [&] {
        field->type->read(field->address, value, *this);
        if (field->onWritten)
            field->onWritten();
    });
}

Ref<Object> ContentReader::ReadReference(const Element& element, const Wanted& wanted) const {
    // An asset written in place is the one child of a field, or an item of a list.
    const bool isBare = element.text.empty() && IsAssetClass(element.name);
    if (!element.attributes.empty() || !element.children.empty() || isBare) {
        // A field holding exactly one child with the name of an asset class takes that child as
        // the asset. In the other cases, such as a list item with attributes of its own, the
        // element is itself the asset.
        const bool isWrapped = element.attributes.empty() && element.children.size() == 1 &&
                               IsAssetClass(element.children.front().name);
        const Ref<Asset> asset = Assets::FromElement(isWrapped ? element.children.front() : element);
        if (!wanted.accepts(*asset))
            element.Fail(fmt::format("A {} is not a {}", asset->TypeName(), SimpleName(wanted.type)));
        return asset;
    }

    std::string_view path = Trim(element.text);
    if (path.empty())
        return nullptr;
    // In a component's file "a/b" is a path through the tree, while "@a/b" is the content path
    // "a/b". Where an asset is wanted the mark makes no difference, because it is stripped below.
    if (self && !wanted.isAsset && !path.starts_with('@'))
        return FindInTree(element, path, wanted);

    path.remove_prefix(path.starts_with('@') ? 1 : 0);
    const Ref<Object> found = Assets::Find(FullPath(element, path), wanted);
    if (found)
        return found;
    const std::string problem = fmt::format("There is no {} \"{}\"", SimpleName(wanted.type), path);
    const Ref<Object> standIn = Assets::StandIn(FullPath(element, path), wanted);
    if (!standIn)
        element.Fail(problem);
    Log::Error("{}; a stand-in takes its place", ContentError(*element.file, element.line, problem).what());
    return standIn;
}

Ref<Object> ContentReader::FindInTree(const Element& element, std::string_view path,
                                      const Wanted& wanted) const {
    // The part after "#" names a component class: "/a/b#C" looks for "/a/b" from `top` and then
    // picks its component of class C. Without "#" the whole text is the path, and Pick takes the
    // first match.
    const std::size_t hash = path.find('#');
    const Ref<Transform> target =
        (path.starts_with('/') ? top : self)->Transform().Find(path.substr(0, hash));
    if (!target)
        element.Fail(fmt::format("There is no object \"{}\" from {}", path, self->Name()));
    const Ref<Object> found = Pick(target->Owner(), wanted, hash == path.npos ? "" : path.substr(hash + 1));
    if (!found)
        element.Fail(fmt::format("\"{}\" has no {}", path, SimpleName(wanted.type)));
    return found;
}

void ContentReader::ForEachItem(const Element& list, bool expandsPatterns,
                                const std::function<void(const Element&)>& read) const {
    if (!list.attributes.empty())
        list.attributes.front().Fail(fmt::format("The list <{}> takes no attributes", list.name));
    // In an object's file a star between slashes belongs to a path through the tree.
    const auto isPattern = [&](std::string_view text) {
        // A star at the end always makes a pattern where patterns are allowed. One between slashes
        // does so only without `self`.
        return expandsPatterns && (text.ends_with('*') || (!self && text.find("/*/") != text.npos));
    };
    const auto readText = [&](const Element& place, std::string_view text) {
        if (!isPattern(text))
            return read(place.WithText(std::string(text)));
        const std::string templateMark = text.starts_with('@') ? "@" : "";
        // One file that cannot be read is left out, so that it does not take all the others with it.
        for (const std::string& path : Assets::Expand(FullPath(place, text.substr(templateMark.size())))) {
            // Only failures of items found by a pattern are caught here. An item that is written
            // out by name still stops the whole list.
            try {
                read(place.WithText(templateMark + path));
            } catch (const ContentError& error) {
                Log::Error("{}; \"{}\" is left out of \"{}\"", error.what(), path, text);
            }
        }
    };
    // Pieces of the text come before the child elements if a list has both.
    for (const std::string_view piece : SplitTrimmed(list.text, ","))
        readText(list, piece);
    for (const Element& item : list.children) {
        // WithText keeps the name and line of the item, so each expanded path reports errors at
        // the place of the pattern.
        if (isPattern(item.text))
            readText(item, item.text);
        else
            read(item);
    }
}

// PlainText fails first if the element has attributes or children. The error for an unknown name
// lists the accepted ones.
long long ContentReader::ReadEnum(const Element& element, const EnumTable& names) {
    const std::optional<long long> value = names.Parse(element.PlainText());
    if (!value)
        FailValue(element, "one of " + JoinNames(names.Entries(), &EnumTable::Entry::name));
    return *value;
}

void ContentReader::FailValue(const Element& element, std::string_view expected) {
    element.Fail(fmt::format("\"{}\" must be {}, not \"{}\"", element.name, expected, element.text));
}

void ContentReader::FinishLoading(Object& object, const Element& element) {
    Locating(element, [&] { object.OnLoaded(); });
}

std::string ContentReader::FullPath(const Element& element, std::string_view path) {
    const std::string& file = *element.file;
    // In the file "a/b.xml", "#C" becomes "a/b#C"; other paths stay as written. A file name
    // without a dot is used whole.
    return (path.starts_with('#') ? file.substr(0, file.rfind('.')) : "").append(path);
}

// With a class name the object itself is never returned, and the component's class must be exactly
// that one, so a derived class does not match. An unknown class name yields null.
Ref<Object> ContentReader::Pick(SceneObject& object, const Wanted& wanted, std::string_view className) {
    if (className.empty() && wanted.accepts(object))
        return object;
    for (const Ref<Component>& component : object.Components())
        if (wanted.accepts(*component) &&
            (className.empty() || &component->Type() == TypeInfo::Find(className)))
            return component;
    return nullptr;
}

} // namespace Engine
