#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ZunJSON {

/// Raised by text that is no document, and by a document nested too deeply to read or write.
class JSONError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// How deeply objects and arrays may stand inside one another.
inline constexpr int deepestNesting = 512;

/// `LIST` and `DICTIONARY` are containers with entries. `VALUE` writes nothing.
enum class NodeType { NULL_, LIST, DICTIONARY, EMPTY_DICTIONARY, EMPTY_LIST, VALUE, NUMBER, TEXT, BOOL };

/// A shared reference to one value of a document: copies name the same value, which may hang in several
/// documents at once.
///
///     JSONNode level;
///     level["name"].SetAsText("Intro");
///     level["lanes"][0].SetAsInt(2);
///     level.Set("modes", chart);
///     for (const auto& [key, value] : level.DictionaryValues()) ...
///
/// A container is the chain of its entries, and the first entry stands for the whole. Lookups never fail:
/// they add a missing entry with a null value, and turn any other value into a container.
class JSONNode {
    struct Link;
    template <class Item>
    class Enumerable;

public:
    using Member = std::pair<const std::string&, JSONNode>;
    using DictionaryEnumerable = Enumerable<Member>;
    using ListEnumerable = Enumerable<JSONNode>;

    /// A new null.
    JSONNode();
    explicit JSONNode(NodeType type);
    JSONNode(const JSONNode&) = default;
    /// Only for named references, because `node["key"] = value` would change nothing: use `Set`.
    JSONNode& operator=(const JSONNode&) & = default;

    static JSONNode Empty() { return {}; }
    /// Throws `JSONError`. Blank text is a null.
    static JSONNode CreateFromString(std::string_view text);

    NodeType Type() const;
    void SetType(NodeType type);

    /// The getters ignore the node's kind, so what was never set reads as "", false or 0.
    const std::string& AsText() const;
    bool AsBool() const;
    double AsNumber() const;
    int AsInt() const;
    float AsFloat() const;
    /// Tells an empty text from none.
    bool HasText() const;

    /// No text makes the node a null.
    void SetAsText(std::optional<std::string> text);
    void SetAsBool(bool value);
    void SetAsNumber(double value);
    void SetAsInt(int value) { SetAsNumber(value); }
    void SetAsFloat(float value) { SetAsNumber(value); }

    /// The number of entries; 0 for anything but a container.
    int Length() const;

    JSONNode operator[](std::string_view key) const;
    /// An index is an entry's label and not its position, so arrays are filled from 0 upward.
    JSONNode operator[](int index) const;
    JSONNode FindKeyByIndex(int index) const { return (*this)[index]; }

    void Set(std::string_view key, const JSONNode& value);
    void Set(int index, const JSONNode& value);

    /// These two add nothing.
    bool PropertyExists(std::string_view name) const;
    bool ElementExists(int index) const;

    /// The keys and values in order; nothing unless this is an object.
    DictionaryEnumerable DictionaryValues() const;
    /// The elements in order; nothing unless this is an array.
    ListEnumerable ListValues() const;

    std::string ToString() const;

private:
    friend class ContainerBuilder;

    explicit JSONNode(std::shared_ptr<Link> link) : link(std::move(link)) {}

    JSONNode Next() const;
    JSONNode Data() const;
    JSONNode FindNodeByString(std::string_view key) const;
    JSONNode FindNodeByIndex(int index) const;

    /// Null only at the end of an enumeration.
    std::shared_ptr<Link> link;
};

/// The entries of a chain, as a range that is its own iterator.
template <class Item>
class JSONNode::Enumerable {
public:
    explicit Enumerable(const JSONNode& first) : node(first) {}

    Enumerable begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }

    bool operator==(std::nullptr_t) const { return !node.link; }
    void operator++() { node = node.Next(); }
    Item operator*() const {
        if constexpr (std::is_same_v<Item, Member>)
            return {node.AsText(), node.Data()};
        else
            return node.Data();
    }

private:
    JSONNode node;
};

/// Makes a long object or array without walking its chain for every entry. A repeated key is kept.
class ContainerBuilder {
public:
    static ContainerBuilder Dictionary() { return ContainerBuilder(NodeType::EMPTY_DICTIONARY); }
    static ContainerBuilder List() { return ContainerBuilder(NodeType::EMPTY_LIST); }

    void Add(std::string key, const JSONNode& value);
    void Add(const JSONNode& element);

    bool IsEmpty() const { return count == 0; }
    JSONNode Result() const { return first; }

private:
    explicit ContainerBuilder(NodeType emptyType) : first(emptyType), last(first) {}

    JSONNode::Link& Append(NodeType type, const JSONNode& value);

    JSONNode first;
    JSONNode last;
    int count = 0;
};

} // namespace ZunJSON
