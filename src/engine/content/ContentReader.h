#pragma once

#include "engine/content/Assets.h"

#include <functional>
#include <initializer_list>
#include <span>

namespace Engine {

class EnumTable;
struct FieldType;

/// Reads elements into fields, and knows from where the references in them start.
class ContentReader {
public:
    /// For an asset, whose references are all content paths.
    ContentReader() = default;
    /// For a component of `self`. A path with a leading "/" starts at `top`: the root of the template that
    /// it was written in, or above the roots of its scene.
    ContentReader(SceneObject& self, SceneObject& top) : self(&self), top(&top) {}

    /// Reads an element's attributes and children into the object's fields, but for the reserved attributes.
    void ReadObject(Object& object, const Element& element,
                    std::initializer_list<std::string_view> reserved = {});
    void ReadRecord(void* record, const FieldType& type, const Element& element);
    /// Reads one attribute or child into the field of its name.
    void ReadField(const Fields& fields, const Element& value, std::string_view ownerName);

    /// Unset for an empty text.
    Ref<Object> ReadReference(const Element& element, const Wanted& wanted) const;

    /// A list's items are its child elements, or the pieces of its text between commas. Of the items that a
    /// pattern stands for, one that cannot be read is left out, with an error in the log.
    void ForEachItem(const Element& list, bool expandsPatterns,
                     const std::function<void(const Element&)>& read) const;

    static long long ReadEnum(const Element& element, const EnumTable& names);
    [[noreturn]] static void FailValue(const Element& element, std::string_view expected);

    /// Runs `OnLoaded`, and lays a failure of it at the element's door.
    static void FinishLoading(Object& object, const Element& element);
    /// A content path as written in an element, where "#Name" is an entry of the same file.
    static std::string FullPath(const Element& element, std::string_view path);
    /// The object itself if that is what is wanted, or else its first such component, of the class named if
    /// one is.
    static Ref<Object> Pick(SceneObject& object, const Wanted& wanted, std::string_view className = {});

private:
    void ReadFields(const Fields& fields, const Element& element,
                    std::initializer_list<std::string_view> reserved);
    Ref<Object> FindInTree(const Element& element, std::string_view path, const Wanted& wanted) const;

    SceneObject* self = nullptr;
    SceneObject* top = nullptr;
};

} // namespace Engine
