#pragma once

#include "services/saves/stream/Bytes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace Vornhalt::Saves {

/// Names an object of the graph.
struct Reference {
    int id;
};

/// What a member or an element holds: nothing, an object, or a primitive. Letters and decimals are read as
/// texts, times as their 64 bits.
using Value =
    std::variant<std::monostate, Reference, std::string, bool, std::int8_t, std::uint8_t, std::int16_t,
                 std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double>;

struct ClassName {
    std::string name;
    /// The system's classes belong to no library.
    bool isSystem = false;
};

/// What the objects of one class have in common.
struct ClassInfo {
    ClassName type;
    std::vector<std::string> memberNames;
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    /// One for each name.
    std::vector<Value> values;
};

struct BinaryArray {
    /// No name stands for 32-bit integers. Only the writer looks at it.
    ClassName elementType;
    std::vector<Value> values;
};

/// A class's object, an array or a text.
using SerialObject = std::variant<ClassObject, BinaryArray, std::string>;

/// What a stream holds. An object with a negative id is a value, and stands inside its one holder.
struct ObjectGraph {
    using Members = std::vector<std::pair<std::string, Value>>;

    static constexpr int usualRootId = 1;

    /// Throws a `StreamError` for an unknown id.
    const SerialObject& At(Reference reference) const;

    void SetRoot(ClassName type, const Members& members);
    Reference AddObject(ClassName type, const Members& members);
    Reference AddValue(ClassName type, const Members& members);
    Reference AddArray(ClassName elementType, std::vector<Value> values);

    /// 0 for a null root.
    int rootId = usualRootId;
    std::map<int, SerialObject> objects;

private:
    Reference Add(int sign, SerialObject object);
};

} // namespace Vornhalt::Saves
