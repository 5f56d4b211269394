#pragma once

#include "engine/content/ContentFiles.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A node of an XML document that knows where it was written. An attribute is an element that has only text,
/// so a field reads the same whichever way it is given.
struct Element {
    std::string name;
    std::string text;
    std::vector<Element> attributes;
    std::vector<Element> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// The root of a document; `file` is for messages. Throws a `ContentError`.
    static Element Parse(std::string_view xml, std::string file);
    /// The root of a content file, parsed once for the runtime. Throws a `ContentError`.
    static const Element& Load(std::string_view path);

    /// Null when there is none.
    const Element* Attribute(std::string_view attributeName) const;
    /// The same, failing when there is none.
    const Element& RequiredAttribute(std::string_view attributeName) const;
    /// The first child of that name; null when there is none.
    const Element* Child(std::string_view childName) const;
    /// A field as it is written here, as an attribute or as a child; null when it is neither.
    const Element* Field(std::string_view fieldName) const;

    /// The text of an element that must have nothing else.
    const std::string& PlainText() const;
    /// An element at the same place with other text: one piece of a list or vector written in one line.
    Element WithText(std::string_view piece) const { return {name, std::string(piece), {}, {}, file, line}; }

    /// Throws a `ContentError` for this place.
    [[noreturn]] void Fail(std::string_view problem) const;
};

} // namespace Engine
