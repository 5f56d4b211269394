/*
 * Turns XML text into a tree of Elements that remember their file and line. The text is checked as
 * UTF-8, parsed in place by pugixml, and then copied into Elements, so nothing of the parser's
 * document is needed afterwards. An untouched view of the text serves the error messages, which
 * quote it and search it for unclosed elements. Load keeps each parsed file in a global map.
 */
#include "engine/content/Element.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <regex>

namespace Engine {
namespace {

// Limits the recursion of Convert. The root has depth 0, so depth 200 is still accepted and 201
// fails.
constexpr int deepestNesting = 200;
/// Where an XML declaration must have ended.
constexpr std::size_t longestDeclaration = 256;

// The transparent comparison lets Load search by string_view without building a string. References
// to map entries stay valid as others are added, which Load's callers depend on.
struct Documents {
    std::map<std::string, Element, std::less<>> byPath;
};

// Serves a single Parse, as parsing overwrites `buffer`. The text passed in must outlive the
// parser, since `original` only points to it.
class Parser {
public:
    Parser(std::string_view xml, std::string file)
        : buffer(xml), original(xml), file(std::make_shared<const std::string>(std::move(file))) {
        // Gathered from the untouched text; LineAt searches these offsets, which are in rising
        // order.
        for (std::size_t i = 0; i < xml.size(); ++i)
            if (xml[i] == '\n')
                lineEnds.push_back(i);
    }

    Element Parse() {
        CheckEncoding();
        // In place, so that the address of a name tells its line.
        pugi::xml_document document;
        // UTF-8 is fixed rather than detected. A conversion would move the text to another buffer,
        // and the distance from a name to `buffer` would no longer be its offset.
        const pugi::xml_parse_result result = document.load_buffer_inplace(
            buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            // The offset is signed and is kept within the text before it is used as a position.
            const std::size_t at = std::min(
                static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), original.size());
            if (result.status == pugi::status_end_element_mismatch)
                if (const std::optional<OpenTag> open = OpenAt(at))
                    throw ContentError(*file, LineAt(open->start),
                                       fmt::format("<{}> is not closed: {} on line {}", open->name,
                                                   Unreadable(result), LineAt(at)));
            throw ContentError(*file, LineAt(result.offset), Unreadable(result));
        }
        const pugi::xml_node root = document.document_element();
        // Comments do not count here, because the default parse options drop them.
        if (const pugi::xml_node second = root.next_sibling())
            throw ContentError(*file, LineAt(second.offset_debug()), "A file has one root element");
        return Convert(root, 0);
    }

private:
    /// Content files are UTF-8 whatever they say; a file that is not would show other letters than it has.
    void CheckEncoding() const {
        const std::optional<std::size_t> invalid = FindInvalidUtf8(original);
        if (!invalid)
            return;
        const std::string byte = fmt::format("0x{:02X}", static_cast<unsigned char>(original[*invalid]));
        const std::string declared = DeclaredEncoding();
        // Advice on converting is given only if the file declares another encoding. With UTF-8
        // declared, or nothing, the message just names the byte.
        if (!declared.empty() && ToLower(declared) != "utf-8")
            throw ContentError(
                *file, LineAt(*invalid),
                fmt::format(
                    "The file says that it is written in {0}, but the game reads content files as UTF-8, "
                    "which this byte ({1}) is not: save the file as UTF-8, as \"iconv -f {0} -t UTF-8\" "
                    "does, and write encoding=\"UTF-8\"",
                    declared, byte));
        throw ContentError(
            *file, LineAt(*invalid),
            fmt::format("This byte ({}) is not UTF-8, in which the game reads content files: save "
                        "the file as UTF-8",
                        byte));
    }

    /// The encoding that the XML declaration names; empty when it names none.
    std::string DeclaredEncoding() const {
        // The pattern cannot run past the first ">", so an attribute called encoding further down
        // is not mistaken for the declaration's.
        static const std::regex declaration(R"(^\s*<\?xml[^>]*?\sencoding\s*=\s*["']([^"']*)["'])");
        std::match_results<std::string_view::const_iterator> found;
        const std::string_view start = original.substr(0, longestDeclaration);
        if (!std::regex_search(start.begin(), start.end(), found, declaration))
            return "";
        return found[1].str();
    }

    /// The parser's complaint with what it stumbled on, which tells an attribute without quotes or a
    /// missing "/".
    std::string Unreadable(const pugi::xml_parse_result& result) const {
        constexpr std::size_t shown = 40;
        // Wherever in b=c the parser stopped, the quoted text starts at b, as the loop goes back
        // to a space or "<".
        std::size_t at =
            std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), original.size());
        // From the start of the word, which is an attribute's name where its value is faulty.
        while (at > 0 && !std::isspace(static_cast<unsigned char>(original[at - 1])) &&
               original[at - 1] != '<')
            --at;
        // The quotation ends with the line or after 40 bytes, whichever comes first.
        const std::size_t lineEnd = std::min(original.find('\n', at), original.size());
        const std::string_view rest = original.substr(at, std::min(lineEnd - at, shown));
        if (Trim(rest).empty())
            return result.description();
        return fmt::format("{} at \"{}\"", result.description(), Trim(rest));
    }

    struct OpenTag {
        std::string_view name;
        std::size_t start;
    };

    /// The innermost element that is open at an offset of the text, which the parser cannot say.
    std::optional<OpenTag> OpenAt(std::size_t offset) const {
        // Up to the tag that the parser stumbled in, which may be an end tag.
        const std::string_view text = original.substr(0, std::min(original.rfind('<', offset), offset));
        // Returns the end of the text if the mark is missing, which also ends the scan below.
        const auto skipPast = [&](std::size_t from, std::string_view end) {
            const std::size_t found = text.find(end, from);
            return found == text.npos ? text.size() : found + end.size();
        };
        // A stack of the start tags seen so far without their end tags. Comments, CDATA,
        // instructions and declarations are skipped, so that a "<" in them does not count as a
        // tag.
        std::vector<OpenTag> open;
        for (std::size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
            const std::string_view rest = text.substr(at);
            if (rest.starts_with("<!--"))
                at = skipPast(at, "-->");
            else if (rest.starts_with("<![CDATA["))
                at = skipPast(at, "]]>");
            else if (rest.starts_with("<?"))
                at = skipPast(at, "?>");
            else if (rest.starts_with("<!"))
                at = skipPast(at, ">");
            else if (rest.starts_with("</")) {
                // Names need no comparison: the parser stops at the first end tag that does not
                // fit, and the text ends before that one.
                if (!open.empty())
                    open.pop_back();
                at = skipPast(at, ">");
            } else {
                const std::size_t nameEnd = std::min(text.find_first_of(" \t\r\n/>", at + 1), text.size());
                const std::size_t tagEnd = TagEnd(text, nameEnd);
                // A tag ending in "/>" opens nothing. One without its ">" is not counted either,
                // and the scan ends there.
                if (tagEnd < text.size() && text[tagEnd - 1] != '/')
                    open.push_back({text.substr(at + 1, nameEnd - at - 1), at});
                at = tagEnd + 1;
            }
        }
        return open.empty() ? std::nullopt : std::optional(open.back());
    }

    /// The offset of the ">" that ends a start tag, past the quoted values of its attributes.
    static std::size_t TagEnd(std::string_view text, std::size_t from) {
        // Zero means outside quotes. Only the same kind of quote closes a value, so neither the
        // ">" in "x>y" nor the apostrophe in "it's" ends anything.
        char quote = 0;
        for (std::size_t at = from; at < text.size(); ++at) {
            if (quote)
                quote = text[at] == quote ? 0 : quote;
            else if (text[at] == '"' || text[at] == '\'')
                quote = text[at];
            else if (text[at] == '>')
                return at;
        }
        return text.size();
    }

    int LineAt(std::size_t offset) const {
        return 1 + (std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin());
    }

    // `name` must point into `buffer`, as its distance from the start is the offset that gives the
    // line. The strings are copied; the file name is shared.
    Element Named(const char* name, const char* text) const {
        return {name, text, {}, {}, file, LineAt(name - buffer.data())};
    }

    Element Convert(pugi::xml_node node, int depth) const {
        Element element = Named(node.name(), "");
        if (depth > deepestNesting)
            element.Fail("Elements are nested too deeply");
        // Exactly as many as there are: a parsed document stays in memory for the runtime's life.
        element.attributes.reserve(std::ranges::distance(node.attributes()));
        element.children.reserve(
            std::ranges::count(node.children(), pugi::node_element, &pugi::xml_node::type));
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Checked against the attributes taken so far, as Attribute would only ever find the
            // first of two.
            if (element.Attribute(attribute.name()))
                element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back(Named(attribute.name(), attribute.value()));
        }
        // Text around child elements is joined into one string: "a", a child and "b" give "ab",
        // and where the child stood is lost.
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(Convert(child, depth + 1));
            else
                element.text += child.value();
        }
        return element;
    }

    std::string buffer;
    /// As it was before the parser wrote into `buffer`; it outlives the parser.
    std::string_view original;
    std::shared_ptr<const std::string> file;
    std::vector<std::size_t> lineEnds;
};

} // namespace

Element Element::Parse(std::string_view xml, std::string file) {
    return Parser(xml, std::move(file)).Parse();
}

const Element& Element::Load(std::string_view path) {
    auto& documents = Global<Documents>().byPath;
    auto entry = documents.find(path);
    // The file is read and parsed before anything is inserted, so a failure leaves no entry and
    // the next Load tries again.
    if (entry == documents.end())
        entry = documents.emplace(path, Parse(ContentFiles::Read(path), std::string(path))).first;
    return entry->second;
}

const Element* Element::Attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &Element::name);
    return found != attributes.end() ? &*found : nullptr;
}

const Element* Element::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Element::name);
    return found != children.end() ? &*found : nullptr;
}

// An attribute wins over a child of the same name.
const Element* Element::Field(std::string_view fieldName) const {
    const Element* attribute = Attribute(fieldName);
    return attribute ? attribute : Child(fieldName);
}

const Element& Element::RequiredAttribute(std::string_view attributeName) const {
    const Element* attribute = Attribute(attributeName);
    if (!attribute)
        Fail(fmt::format("<{}> needs \"{}\"", name, attributeName));
    return *attribute;
}

const std::string& Element::PlainText() const {
    if (!attributes.empty() || !children.empty())
        Fail(fmt::format("<{}> takes only text", name));
    return text;
}

void Element::Fail(std::string_view problem) const {
    throw ContentError(*file, line, problem);
}

} // namespace Engine
