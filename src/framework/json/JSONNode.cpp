/*
 * Keeps JSON values as handles on shared links. A container is a chain of links, and its handle
 * holds the first entry; each entry's `data` leads to the link of its value. Lookups by key or
 * index go through `Link::Find`, which extends the chain when nothing matches, whereas the
 * existence checks only read. `ContainerBuilder` appends at the end of a chain without any lookup,
 * which is how the parser fills containers.
 */
#include "framework/json/JSONNode.h"

#include "engine/math/Scalar.h"
#include "framework/json/Generator.h"
#include "framework/json/JSONNodeWriter.h"

namespace ZunJSON {

/// A value, or one entry of a container: its key or index, its value and the entry after it.
struct JSONNode::Link {
    NodeType nodeType = NodeType::NULL_;
    std::optional<std::string> textVal;
    bool boolVal = false;
    double numberVal = 0;
    std::shared_ptr<Link> next;
    std::shared_ptr<Link> data;

    /// Lets go of the chain link by link; it is too long to be destroyed by recursion.
    ~Link() {
        // The temporary takes over the rest of the chain before the assignment frees the old link,
        // which therefore dies with an empty `next`. The loop stops at a link that somebody else
        // still holds, since the rest belongs to that holder too.
        while (next.use_count() == 1)
            next = std::shared_ptr<Link>(std::move(next->next));
    }

    static const std::shared_ptr<Link>& OrNew(std::shared_ptr<Link>& link) {
        if (!link)
            link = std::make_shared<Link>();
        return link;
    }

    /// The matching entry from `first` on, or else the link that has to become it.
    template <class Matches>
    static std::shared_ptr<Link> Find(const std::shared_ptr<Link>& first, NodeType kind, Matches matches) {
        // A pointer to the owning reference is moved along, so no reference counts change on the
        // way.
        const std::shared_ptr<Link>* entry = &first;
        // The walk also ends at a link of another kind. That is the fresh link just appended, or
        // `first` itself when the node is not yet such a container, so looking up a key in a null
        // node turns it into a dictionary.
        while ((*entry)->nodeType == kind && !matches(**entry))
            entry = &OrNew((*entry)->next);
        (*entry)->nodeType = kind;
        return *entry;
    }

    template <class Matches>
    bool Holds(NodeType kind, Matches matches) const {
        for (const Link* entry = this; entry && entry->nodeType == kind; entry = entry->next.get())
            if (matches(*entry))
                return true;
        return false;
    }

    // The two empty container types are not entries, which is why such a node has length 0.
    bool IsEntry() const { return nodeType == NodeType::LIST || nodeType == NodeType::DICTIONARY; }
};

JSONNode::JSONNode() : link(std::make_shared<Link>()) {}

JSONNode::JSONNode(NodeType type) : JSONNode() {
    link->nodeType = type;
    // An empty container made here has a text, though an empty one, so `HasText` is true for it
    // and false for a null node.
    if (type == NodeType::EMPTY_DICTIONARY || type == NodeType::EMPTY_LIST)
        link->textVal.emplace();
}

JSONNode JSONNode::CreateFromString(std::string_view text) {
    return Generator().Generate(text);
}

NodeType JSONNode::Type() const {
    return link->nodeType;
}

void JSONNode::SetType(NodeType type) {
    // Changes the type alone; the stored values stay.
    link->nodeType = type;
}

const std::string& JSONNode::AsText() const {
    // Gives the returned reference something lasting to refer to when there is no text.
    static const std::string none;
    return link->textVal ? *link->textVal : none;
}

bool JSONNode::HasText() const {
    return link->textVal.has_value();
}

bool JSONNode::AsBool() const {
    return link->boolVal;
}

double JSONNode::AsNumber() const {
    return link->numberVal;
}

int JSONNode::AsInt() const {
    return Engine::ToInt(link->numberVal);
}

float JSONNode::AsFloat() const {
    return static_cast<float>(link->numberVal);
}

void JSONNode::SetAsText(std::optional<std::string> text) {
    link->nodeType = text ? NodeType::TEXT : NodeType::NULL_;
    link->textVal = std::move(text);
}

void JSONNode::SetAsBool(bool value) {
    link->nodeType = NodeType::BOOL;
    link->boolVal = value;
}

void JSONNode::SetAsNumber(double value) {
    // Each setter replaces only its own value. After `SetAsText` with "a" and then this, `AsText`
    // still gives "a", so check `Type` to know which value counts.
    link->nodeType = NodeType::NUMBER;
    link->numberVal = value;
}

int JSONNode::Length() const {
    int length = 0;
    for (const Link* entry = link.get(); entry && entry->IsEntry(); entry = entry->next.get())
        ++length;
    return length;
}

JSONNode JSONNode::operator[](std::string_view key) const {
    // Reading a missing key adds it: on {"a":1}, asking for "b" appends an entry with a null
    // value, and the length goes from 1 to 2. Ask `PropertyExists` first to leave the node
    // unchanged.
    return FindNodeByString(key).Data();
}

JSONNode JSONNode::operator[](int index) const {
    return FindNodeByIndex(index).Data();
}

void JSONNode::Set(std::string_view key, const JSONNode& value) {
    // The link is shared, not copied, so a later change through `value` shows in this container
    // too.
    FindNodeByString(key).link->data = value.link;
}

void JSONNode::Set(int index, const JSONNode& value) {
    FindNodeByIndex(index).link->data = value.link;
}

bool JSONNode::PropertyExists(std::string_view name) const {
    return link->Holds(NodeType::DICTIONARY, [name](const Link& entry) { return entry.textVal == name; });
}

bool JSONNode::ElementExists(int index) const {
    return link->Holds(NodeType::LIST, [index](const Link& entry) { return entry.numberVal == index; });
}

JSONNode::DictionaryEnumerable JSONNode::DictionaryValues() const {
    // A node of another type gives a handle without a link, hence nothing to enumerate.
    return DictionaryEnumerable(JSONNode(link->nodeType == NodeType::DICTIONARY ? link : nullptr));
}

JSONNode::ListEnumerable JSONNode::ListValues() const {
    return ListEnumerable(JSONNode(link->nodeType == NodeType::LIST ? link : nullptr));
}

std::string JSONNode::ToString() const {
    return JSONNodeWriter().WriteToString(*this);
}

JSONNode JSONNode::Next() const {
    // After the last entry the handle has no link. `Type` and the `As` methods dereference it, so
    // they must not be called then.
    return JSONNode(link->next);
}

JSONNode JSONNode::Data() const {
    // A missing value is created and stored on first access, so what is set through the returned
    // handle lands in the entry.
    return JSONNode(Link::OrNew(link->data));
}

JSONNode JSONNode::FindNodeByString(std::string_view key) const {
    const JSONNode found(
        Link::Find(link, NodeType::DICTIONARY, [key](const Link& entry) { return entry.textVal == key; }));
    // Needed for an entry that was just added; for one that was found it writes the same key
    // again.
    found.link->textVal = std::string(key);
    return found;
}

JSONNode JSONNode::FindNodeByIndex(int index) const {
    const JSONNode found(Link::Find(link, NodeType::LIST, [index](const Link& entry) {
        return Engine::ToInt(entry.numberVal) == index;
    }));
    // Indices are stored, not counted, so gaps are possible: setting index 5 on a null node gives
    // a list of length 1 whose only entry is number 5.
    found.link->numberVal = index;
    return found;
}

void ContainerBuilder::Add(std::string key, const JSONNode& value) {
    // Duplicate keys are not merged. For {"a":1,"a":2} both entries stay and the length is 2, but
    // a lookup finds the first and gives 1.
    Append(NodeType::DICTIONARY, value).textVal = std::move(key);
}

void ContainerBuilder::Add(const JSONNode& element) {
    // Read before `Append` raises the count, so the first element gets index 0.
    const int index = count;
    Append(NodeType::LIST, element).numberVal = index;
}

JSONNode::Link& ContainerBuilder::Append(NodeType type, const JSONNode& value) {
    // The first entry fills the link that `last` already holds, and later ones get a new link
    // after it. Keeping the end at hand saves walking the chain for each entry.
    if (count++ > 0)
        last = JSONNode(JSONNode::Link::OrNew(last.link->next));
    JSONNode::Link& entry = *last.link;
    entry.nodeType = type;
    // The first link may still carry the text of an empty container, which a list entry should not
    // keep.
    entry.textVal.reset();
    entry.data = value.link;
    return entry;
}

} // namespace ZunJSON
